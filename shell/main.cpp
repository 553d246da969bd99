#include "shell/App.h"

int main(int argc, char** argv) {
    return quorvane::runQuorvane(argc, argv);
}

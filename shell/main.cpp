// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/App.h"

// The exit status is whatever runQuorvane() returns.
int main(int argc, char** argv) {
    return quorvane::runQuorvane(argc, argv);
}

#include "shell/SupportScreen.h"

#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "platform/ScreenParts.h"
#include "shell/InfoScreenParts.h"
#include "table/Graphics.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace quorvane {

using namespace info;

namespace {

// A label that acts like a link: a pointing hand over it, and a click on release inside it.
class LinkLabel : public QLabel {
public:
    LinkLabel(QWidget* parent, std::function<void()> onClick)
        : QLabel(parent), onClick_(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool wasPressed = std::exchange(pressed_, false);
        event->accept();
        if (wasPressed && event->button() == Qt::LeftButton &&
            rect().contains(event->position().toPoint()))
            onClick_();
    }

private:
    std::function<void()> onClick_;
    bool pressed_ = false;
};

QLabel* makeLinkLabel(QWidget* parent, const char* name, const QRect& geometry,
                      std::function<void()> onClick) {
    auto* label = new LinkLabel(parent, std::move(onClick));
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(timesFont(18, Bold | Underline | SerifFallback));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kLinkBlue);
    label->setPalette(palette);
    return label;
}

} // namespace

SupportScreen::SupportScreen(QWidget* parent, Controls& controls, const Graphics& graphics,
                             const Links& links, LinkOpener opener)
    : QWidget(parent), controls_(controls), links_(links), opener_(std::move(opener)) {
    makeScreen(this, "frmSupport", {632, 406}, kScreenGreen, timesFont(12, Bold | SerifFallback),
               kSystemText);

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    QLabel* label1 =
        makeLabel(this, "Label1", {91, 8, 450, 49}, timesFont(27.75, Bold | SerifFallback),
                  {.color = kTitleYellow, .alignment = centred});
    QLabel* label2 =
        makeLabel(this, "Label2", {91, 80, 450, 33}, timesFont(18, Bold | SerifFallback),
                  {.color = kRed, .alignment = centred});
    QLabel* label3 =
        makeLabel(this, "Label3", {91, 120, 450, 33}, timesFont(18, Bold | SerifFallback),
                  {.color = kRed, .alignment = centred});
    QLabel* label4 = makeLinkLabel(this, "Label4", {91, 160, 450, 33},
                                   [this] { openLink(this, links_.mailUrl(), opener_); });
    QLabel* label5 =
        makeLabel(this, "Label5", {91, 208, 450, 33}, timesFont(18, Bold | SerifFallback),
                  {.color = kRed, .alignment = centred});
    QLabel* label6 = makeLinkLabel(this, "Label6", {91, 248, 450, 33},
                                   [this] { openLink(this, links_.webUrl(), opener_); });
    ok_ = makeButton(this, "cmdOK", {266, 312, 100, 26}, timesFont(12, Bold | SerifFallback));

    controls_.setText(label1, tr("Support"));
    controls_.setText(label2, tr("For All Support Questions"));
    controls_.setText(label3, tr("Email Us at"));
    controls_.setText(label4, links_.supportMail);
    controls_.setText(label5, tr("Or Visit Our Web Site at"));
    controls_.setText(label6, links_.webSite);
    controls_.setText(ok_, tr("Return"));
    putWoodOn(controls_, ok_, graphics.picture(kWoodPicture));

    // A copy built without an address says nothing about it, rather than point at nothing.
    if (!links_.offersMail()) {
        controls_.setVisible(label3, false);
        controls_.setVisible(label4, false);
    }
    if (!links_.offersWebSite()) {
        controls_.setVisible(label5, false);
        controls_.setVisible(label6, false);
    }
    if (!links_.offersMail() && !links_.offersWebSite())
        controls_.setVisible(label2, false);

    connect(ok_, &QPushButton::clicked, this, &SupportScreen::returnClicked);
}

void SupportScreen::keyPressEvent(QKeyEvent* event) {
    if (isDefaultOrCancelKey(event)) {
        pressFromKeyboard(controls_, ok_);
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quorvane

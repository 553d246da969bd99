// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SupportScreen.h"

#include "art/PictureStore.h"
#include "shell/InfoScreenParts.h"
#include "widgets/Accessible.h"
#include "widgets/Controls.h"
#include "widgets/PictureBox.h"
#include "widgets/ScreenParts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace quorvane {

using namespace info;

namespace {

// A label that acts like a link: a pointing hand over it, and a click on release inside it.
// It takes the focus by Tab, shows it with a dotted frame, and opens with Enter or Space; for
// assistive technology it is a link that opens by its action.
class LinkLabel : public QLabel {
public:
    // Holds `controls` by reference, so the label must not outlive it. The mouse reaches onClick_
    // straight from mouseReleaseEvent(); the keyboard and assistive technology go through
    // pressed().
    LinkLabel(QWidget* parent, Controls& controls, std::function<void()> onClick)
        : QLabel(parent), controls_(controls), onClick_(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
        // StrongFocus takes the focus on a click as well as by Tab, so the dotted frame also shows
        // after a mouse press.
        setFocusPolicy(Qt::StrongFocus);
        makeAccessible(this, AccessibleKind::Link,
                       {{[] { return QStringLiteral("Press"); }, [this] { pressed(); }}});
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        const bool opens = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
        // The Enter key of the number pad comes with KeypadModifier, so that one is masked out.
        // Any other modifier, as in Ctrl+Enter, leaves a bit set and sends the key on to QLabel.
        if (opens && !(event->modifiers() & ~Qt::KeypadModifier)) {
            // A key held down opens the link once: its repeats are swallowed here, not passed on
            // to the parent.
            if (!event->isAutoRepeat())
                pressed();
            return;
        }
        QLabel::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(kLinkBlue, 2, Qt::DotLine));
        // The label is 450 pixels wide and its text much narrower, so the frame is measured from
        // the text, with the label's own font and alignment.
        const QRect text =
            fontMetrics().boundingRect(rect(), static_cast<int>(alignment()), this->text());
        // Text aligned to the top starts at y 0; one pixel of margin takes that to -1, and the
        // intersection brings it back to 1, so that the two-pixel pen is not cut off at the
        // label's edge.
        painter.drawRect(text.adjusted(-4, -1, 4, 1).intersected(rect().adjusted(1, 1, -1, -1)));
    }
    void mousePressEvent(QMouseEvent* event) override {
        // Pressing another button while the left one is down sets this to false, which calls the
        // click off.
        pressed_ = event->button() == Qt::LeftButton;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Cleared before onClick_ runs and whichever button was released, so one press can lead to
        // one opening at most.
        const bool wasPressed = std::exchange(pressed_, false);
        event->accept();
        // Qt keeps sending the mouse to the widget it was pressed on, so a release can lie outside
        // the label; dragging off the link before letting go cancels it.
        if (wasPressed && event->button() == Qt::LeftButton &&
            rect().contains(event->position().toPoint()))
            onClick_();
    }

private:
    // Pressed from the keyboard or by assistive technology: recorded as the click it stands for.
    void pressed() {
        controls_.keyClick(this, true);
        onClick_();
    }

    Controls& controls_;
    std::function<void()> onClick_;
    // True from a left press until the next press or release of any button.
    bool pressed_ = false;
};

// The label belongs to `parent`, which deletes it. The text is left empty here for the caller to
// set.
QLabel* makeLinkLabel(QWidget* parent, Controls& controls, const char* name, const QRect& geometry,
                      std::function<void()> onClick) {
    auto* label = new LinkLabel(parent, controls, std::move(onClick));
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(timesFont(18, Bold | Underline | SerifFallback));
    // Plain text shows the address letter for letter; QLabel's automatic format could take it for
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kLinkBlue);
    label->setPalette(palette);
    return label;
}

} // namespace

// `pictures` is used only while the screen is built. `links` and `opener` are kept as members
// because the link labels need them for as long as the screen lives.
SupportScreen::SupportScreen(QWidget* parent, Controls& controls, const PictureStore& pictures,
                             const Links& links, LinkOpener opener)
    : QWidget(parent), controls_(controls), links_(links), opener_(std::move(opener)) {
    makeScreen(this, "frmSupport", kScreenSize, kScreenGreen, timesFont(12, Bold | SerifFallback),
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
    // The lambda captures the screen and reads links_ and opener_ at the moment of the click.
    QLabel* label4 = makeLinkLabel(this, controls_, "Label4", {91, 160, 450, 33},
                                   [this] { openLink(this, links_.mailUrl(), opener_); });
    QLabel* label5 =
        makeLabel(this, "Label5", {91, 208, 450, 33}, timesFont(18, Bold | SerifFallback),
                  {.color = kRed, .alignment = centred});
    QLabel* label6 = makeLinkLabel(this, controls_, "Label6", {91, 248, 450, 33},
                                   [this] { openLink(this, links_.webUrl(), opener_); });
    ok_ = makeButton(this, "cmdOK", {266, 312, 100, 26}, timesFont(12, Bold | SerifFallback));

    controls_.setText(label1, tr("Support"));
    controls_.setText(label2, tr("For All Support Questions"));
    controls_.setText(label3, tr("Email Us at"));
    controls_.setText(label4, links_.supportMail);
    controls_.setText(label5, tr("Or Visit Our Web Site at"));
    controls_.setText(label6, links_.webSite);
    controls_.setText(ok_, tr("Return"));
    putWoodOn(controls_, ok_, pictures.picture(kWoodPicture));

    // A copy built without an address says nothing about it, rather than point at nothing.
    if (!links_.offersMail()) {
        controls_.setVisible(label3, false);
        controls_.setVisible(label4, false);
    }
    if (!links_.offersWebSite()) {
        controls_.setVisible(label5, false);
        controls_.setVisible(label6, false);
    }
    // The heading goes only when both addresses are missing. With a mail address alone, Label2 to
    // Label4 stay and Label5 and Label6 are hidden; the remaining rows keep their fixed places.
    if (!links_.offersMail() && !links_.offersWebSite())
        controls_.setVisible(label2, false);

    connect(ok_, &QPushButton::clicked, this, &SupportScreen::returnClicked);
    pressWithEnterAndEscape(this, controls_, ok_);
}

void SupportScreen::onShown() {
    controls_.setFocus(ok_);
}

} // namespace quorvane

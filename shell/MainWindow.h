// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <utility>

class QAction;
class QSettings;

namespace quorvane {

class Controls;
class Sound;

// The frame's position is kept in twips, 15 to the pixel, as the settings store has always
// held it.
inline constexpr int kTwipsPerPixel = 15;
// The frame's outer size in twips; the default position centres a frame of this size.
inline constexpr int kFrameWidthTwips = 9600;
inline constexpr int kFrameHeightTwips = 6775;
// The about box stands this far from the placement origin.
inline constexpr QPoint kAboutOffset{151, 112};

// The frame's left and top in twips.
struct FramePosition {
    int left = 0;
    int top = 0;
    QPoint pixels() const;
    friend bool operator==(const FramePosition&, const FramePosition&) = default;
};

// Centred on the work area: left + Int((width - 9600) / 2), top + Int((height - 6775) / 2),
// all in twips.
FramePosition centredPosition(const QRect& workArea);

// How much of the frame's top is its title bar, at the least, before the frame is up and
// the window manager says how tall its title bar really is.
inline constexpr int kTitleBarAllowance = 30;

// Where the frame opens: the stored left and top (invalid variants when missing) when they
// are numbers and leave the whole title bar and at least half the frame on the work area of
// one screen, so that the player can always take hold of it (a monitor may have been
// unplugged since, or the desktop made smaller); otherwise the centred default, and what is
// missing or not a number comes from it too.
FramePosition startPosition(const QVariant& storedLeft, const QVariant& storedTop,
                            const QRect& workArea, const QList<QRect>& workAreas);

// The frame window `frmMain`: caption, icon, the green client area that holds the screens,
// the menu bar, its remembered place and its fixed size. Menu choices are recorded here and
// handed on as signals; what they do is the program's affair.
//
// The fixed size is kept by springing back, not by size hints: a window manager refuses to
// maximise a window whose hints fix its size, and a maximised frame is part of the game. The
// spring-back waits until the window manager has settled (a maximise may report the new
// size before the new state), and keeps asking while the size the window system reports is
// wrong, since a window manager ignores a program's resize while the player drags a border.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Reads the stored position from `settings` (group "Settings") and moves there.
    // The icon is the program's to set (App sets it once the frame is up).
    MainWindow(QSettings& settings, Controls& controls, Sound& sound, QWidget* parent = nullptr);

    // Where the screens live.
    QWidget* clientArea() const { return centralWidget(); }

    // `MainLeft`, `MainTop`: the frame's position in twips as set at start-up; later moves
    // of the frame do not change them.
    FramePosition mainPosition() const { return main_; }

    // Where the screens go: (0, 0) of the client area, or where the client area stood at
    // start-up while the frame is maximised.
    QPoint placementOrigin() const;

    // The frame's size in its normal state: the menu bar over one full-size screen.
    QSize normalSize() const;

    // Shows the frame and records it.
    void showFrame();

    // Finds a menu item by its name ("mnuNewGame"), for the program and for tests.
    QAction* menuItem(const QString& name) const;

    // Help > Hint is enabled only while `offered` says the hint is, as the menu opens.
    void setHintOffered(std::function<bool()> offered) { hintOffered_ = std::move(offered); }

    // Help > Review My Holds: off unless the player switches it on, and kept in the settings
    // (key "ReviewHolds" of "Settings") from one start to the next.
    bool reviewHolds() const;

Q_SIGNALS:
    void newGameChosen();
    void playersChosen();
    void scoresChosen();
    void optionsChosen();
    void exitChosen();
    void instructionsChosen();
    void supportChosen();
    void aboutChosen();
    void hintChosen();
    void reviewHoldsChanged(bool review);

    // The frame's size or state changed: every loaded screen goes to its place again.
    void placementChanged();
    // The frame is closing, however that was asked for; the program ends with it.
    void closing();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    QAction* addItem(QMenu* menu, const char* name, const QString& caption,
                     void (MainWindow::*chosen)());
    void frameChanged();
    void keepNormalFrame();
    void savePosition();
    void reviewToggled();

    QSettings& settings_;
    Controls& controls_;
    Sound& sound_;
    FramePosition main_;
    bool closed_ = false;
    std::function<bool()> hintOffered_;

    QTimer settled_;          // runs out once the window manager has been quiet a moment
    int askedAgain_ = 0;      // resizes asked for since the window system last spoke
    QSize reportedSize_;      // the size last reported to the widget, not one only asked for
    QPoint normalPos_;        // where the frame last stood, settled, in its normal state
    bool leftNormal_ = false; // maximised or minimised since then
    bool springing_ = false;  // springing back from a drag of the border
};

} // namespace quorvane

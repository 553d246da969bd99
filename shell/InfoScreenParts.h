#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QKeyEvent;
class QLabel;
class QWidget;

namespace quorvane {

class Controls;
class Graphics;
class PictureButton;

// The look shared by the title, instructions, about, support and options screens.
namespace info {

inline const QColor kScreenGreen{0, 192, 0};
inline const QColor kButtonYellow{192, 192, 0};
inline const QColor kTitleYellow{224, 224, 0};
inline const QColor kLinkBlue{0, 0, 255};
inline const QColor kRed{255, 0, 0};
inline const QColor kSystemText{0, 0, 0};

// Times New Roman at a point size as the screens were drawn, fixed in pixels (96 to the inch)
// so that the layout does not move with the desktop's font settings.
QFont timesFont(double points, bool bold, bool italic = false, bool underline = false);

// A fixed-size screen with its own background, ready to be placed by the frame.
void makeScreen(QWidget* screen, const char* name, QSize size, const QColor& background);

// A transparent label, plain text only (the addresses come from settings).
QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry, const QFont& font,
                  const QColor& color, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// A wood-faced button; its caption and face are set afterwards through Controls, so the
// recording sees them.
PictureButton* makeButton(QWidget* parent, const char* name, const QRect& geometry,
                          const QFont& font);
void putWoodOn(Controls& controls, const Graphics& graphics, PictureButton* button);

// Enter and Escape: the keys that press a screen's default and cancel button.
bool isDefaultOrCancelKey(const QKeyEvent* event);
// Presses a screen's default button from the keyboard, recorded as the click it stands for.
void pressFromKeyboard(Controls& controls, PictureButton* button);

} // namespace info
} // namespace quorvane

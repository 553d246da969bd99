// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAnyStringView>
#include <QColor>
#include <QFlags>
#include <QFont>
#include <QLatin1String>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QLabel;
class QPixmap;
class QWidget;

namespace quorvane {

class Controls;
class PictureButton;

// Colours of the program's own, the same on every desktop: the black of the screens whose
// labels and captions are drawn in the system text colour, and the yellow behind the
// wood-faced buttons.
inline const QColor kSystemText{0, 0, 0};
inline const QColor kButtonYellow{192, 192, 0};

// Every full-size screen is this big, and so is the frame's client area that holds them.
inline constexpr QSize kScreenSize{632, 406};

// The picture-store name of the wood that faces the buttons.
inline constexpr QLatin1String kWoodPicture{"Wood"};

enum FontStyle : unsigned {
    Regular = 0,
    Bold = 1U << 0,
    Italic = 1U << 1,
    Underline = 1U << 2,
    // Asks for some serif face should Times New Roman be missing. The title, information and
    // options screens ask for it; the table and the high scores take the desktop font's hint.
    SerifFallback = 1U << 3,
};
Q_DECLARE_FLAGS(FontStyles, FontStyle)

// Times New Roman at a point size as the screens were drawn, fixed in pixels (96 to the inch)
// so that the layout does not move with the desktop's font resolution. Bold, italic and
// underline are always stated, never left to the parent's font.
QFont timesFont(double points, FontStyles style);

// "Dice(3)": the name of one control of a numbered group.
QString indexed(const char* group, int index);

// A fixed-size screen with its own background and default font. The labels and buttons that
// bring no text colour of their own take `text`, or the desktop's text colour when it is empty.
void makeScreen(QWidget* screen, QAnyStringView name, QSize size, const QColor& background,
                const QFont& font, std::optional<QColor> text);

struct LabelLook {
    // Left empty, the label takes its screen's text colour (or one given later through Controls).
    std::optional<QColor> color = std::nullopt;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    Qt::TextFormat format = Qt::PlainText;
};

// A transparent label. Its text is set afterwards through Controls, so the recording sees it.
QLabel* makeLabel(QWidget* parent, QAnyStringView name, const QRect& geometry, const QFont& font,
                  const LabelLook& look = {});

// The colours a button's palette gives its face, under the wood, and its caption; a colour
// left empty stays the desktop's.
struct ButtonColours {
    std::optional<QColor> face = kButtonYellow;
    std::optional<QColor> caption = kSystemText;
};

// A wood-faced button. Its caption and its face are set afterwards through Controls (the face
// with putWoodOn), so the recording sees them in the order the screen sets them.
PictureButton* makeButton(QWidget* parent, QAnyStringView name, const QRect& geometry,
                          const QFont& font, const ButtonColours& colours = {});
// `wood` is the store's kWoodPicture.
void putWoodOn(Controls& controls, PictureButton* button, const QPixmap& wood);

// A click counts only on a control the player can see, as the game has shown or hidden it,
// and that is enabled; a key that stands for a click goes by the same rule.
bool takesClick(const QWidget* control);

} // namespace quorvane

Q_DECLARE_OPERATORS_FOR_FLAGS(quorvane::FontStyles)

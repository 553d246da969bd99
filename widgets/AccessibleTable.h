// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class QObject;
class QWidget;

namespace quorvane {

// Controls laid out as a grid on a screen that assistive technology reads as one table: the
// cells and their headers become the children of `board`, which has the table role, so a
// screen reader no longer finds them as loose labels among the screen's other lines. A
// listener moves through the table by rows and columns, and each cell tells its row and
// column headers. The board takes the keyboard by Tab (or from assistive technology, on the
// board or on a cell); while it has it, the arrow keys move the focus from cell to cell, and
// Home and End go to the first and the last row. Its other keys go on to its parent.
struct AccessibleGrid {
    std::vector<QWidget*> columnHeaders;      // one for each column
    std::vector<QWidget*> rowHeaders;         // one for each row
    std::vector<std::vector<QWidget*>> cells; // [row][column]
};

// `board` is a widget of its own that covers the grid and stands for it (the controls keep
// their parent, their names and their places). Call it before anything asks for the accessible
// interface of the board or of a control of the grid.
void makeAccessibleTable(QWidget* board, AccessibleGrid grid);

// Whether `object` is a cell or a header of a table made by makeAccessibleTable: it belongs to
// the table, not to its parent widget.
bool isTablePart(const QObject* object);

} // namespace quorvane

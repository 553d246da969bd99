// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/AccessibleTable.h"

#include "widgets/FocusFrame.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace quorvane {

namespace {

// Where a control of a grid stands in its table. A header has -1 for the other way.
struct Part {
    QWidget* board;
    QAccessible::Role role;
    int row;
    int column;
};

// A grid, and the cell that has the focus while its board has the keyboard.
struct Grid {
    AccessibleGrid grid;
    int row = 0;
    int column = 0;
};

// The grids by board, and the place of each of their controls; an entry goes with its widget.
QHash<const QObject*, Grid>& grids() {
    static QHash<const QObject*, Grid> all;
    return all;
}
QHash<const QObject*, Part>& parts() {
    static QHash<const QObject*, Part> all;
    return all;
}

QAccessibleInterface* faceOf(QWidget* control) {
    return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

QString nameOf(const QWidget* control) {
    if (!control)
        return {};
    if (!control->accessibleName().isEmpty())
        return control->accessibleName();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text().simplified();
    return {};
}

// The board's children in reading order: the column headers, then each row, its header first.
QList<QWidget*> membersOf(const AccessibleGrid& grid) {
    QList<QWidget*> members(grid.columnHeaders.begin(), grid.columnHeaders.end());
    for (std::size_t row = 0; row < grid.cells.size(); ++row) {
        if (row < grid.rowHeaders.size())
            members.push_back(grid.rowHeaders[row]);
        for (QWidget* cell : grid.cells[row])
            members.push_back(cell);
    }
    return members;
}

// The board's current cell, if there is one.
QWidget* currentCell(const QWidget* board) {
    const auto found = grids().constFind(board);
    if (found == grids().constEnd())
        return nullptr;
    const auto& cells = found->grid.cells;
    const auto row = static_cast<std::size_t>(found->row);
    const auto column = static_cast<std::size_t>(found->column);
    return row < cells.size() && column < cells[row].size() ? cells[row][column] : nullptr;
}

// Assistive technology is told that the current cell has the focus, as it is of the current
// cell of an item view: a screen reader says the cell with whichever of its headers changed.
void tellCurrent(QWidget* board) {
    board->update();
    QWidget* cell = currentCell(board);
    if (!cell || !board->hasFocus())
        return;
    QAccessibleEvent told(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&told);
}

// The cell at (row, column), kept inside the grid, becomes the current one and the board takes
// the keyboard.
void focusCell(QWidget* board, int row, int column) {
    const auto found = grids().find(board);
    if (found == grids().end() || found->grid.cells.empty())
        return;
    const int rows = static_cast<int>(found->grid.cells.size());
    const int columns = static_cast<int>(found->grid.columnHeaders.size());
    found->row = std::clamp(row, 0, rows - 1);
    found->column = std::clamp(column, 0, std::max(columns - 1, 0));
    if (board->hasFocus())
        tellCurrent(board);
    else
        board->setFocus(Qt::OtherFocusReason);
}

// While the board has the keyboard, the arrow keys move its current cell, and Home and End go
// to the first and the last row; every other key goes on to the board's parent.
class CellKeys : public QObject {
public:
    explicit CellKeys(QWidget* board) : QObject(board), board_(board) {
        board_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != board_)
            return false;
        if (event->type() == QEvent::Paint) {
            paintCurrent();
            return true;
        }
        if (event->type() == QEvent::FocusOut)
            board_->update();
        if (event->type() == QEvent::FocusIn) {
            // Queued: Qt tells of the board taking the focus once the focus has moved, and the
            // cell is told after it.
            QMetaObject::invokeMethod(
                this, [this] { tellCurrent(board_); }, Qt::QueuedConnection);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        const auto found = grids().constFind(board_);
        if (found == grids().constEnd())
            return false;
        int row = found->row;
        int column = found->column;
        switch (key->key()) {
        case Qt::Key_Up:
            --row;
            break;
        case Qt::Key_Down:
            ++row;
            break;
        case Qt::Key_Left:
            --column;
            break;
        case Qt::Key_Right:
            ++column;
            break;
        case Qt::Key_Home:
            row = 0;
            break;
        case Qt::Key_End:
            row = static_cast<int>(found->grid.cells.size()) - 1;
            break;
        default:
            return false;
        }
        focusCell(board_, row, column);
        return true;
    }

private:
    // The board shows nothing of its own but, while it has the keyboard, a frame round the
    // current cell.
    void paintCurrent() {
        const QWidget* cell = currentCell(board_);
        if (!cell || !board_->hasFocus())
            return;
        QPainter painter(board_);
        const QRect place(board_->mapFromGlobal(cell->mapToGlobal(QPoint(0, 0))), cell->size());
        paintFocusFrame(painter, QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5));
    }

    QWidget* board_;
};

class Board : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit Board(QWidget* board) : QAccessibleWidget(board, QAccessible::Table) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return static_cast<int>(membersOf(grid()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> members = membersOf(grid());
        return index >= 0 && index < members.size() ? faceOf(members[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        return static_cast<int>(membersOf(grid()).indexOf(qobject_cast<QWidget*>(child->object())));
    }

    // QAccessibleTableInterface: a table to read, nothing in it is chosen.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        const AccessibleGrid& g = grid();
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        const auto& cells = g.cells[static_cast<std::size_t>(row)];
        return static_cast<std::size_t>(column) < cells.size()
                   ? faceOf(cells[static_cast<std::size_t>(column)])
                   : nullptr;
    }
    int rowCount() const override { return static_cast<int>(grid().cells.size()); }
    int columnCount() const override { return static_cast<int>(grid().columnHeaders.size()); }
    QString rowDescription(int row) const override {
        const auto& headers = grid().rowHeaders;
        return row >= 0 && static_cast<std::size_t>(row) < headers.size()
                   ? nameOf(headers[static_cast<std::size_t>(row)])
                   : QString();
    }
    QString columnDescription(int column) const override {
        const auto& headers = grid().columnHeaders;
        return column >= 0 && static_cast<std::size_t>(column) < headers.size()
                   ? nameOf(headers[static_cast<std::size_t>(column)])
                   : QString();
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    const AccessibleGrid& grid() const {
        static const AccessibleGrid none;
        const auto found = grids().constFind(object());
        return found == grids().constEnd() ? none : found->grid;
    }
};

// A cell or a header: the control as it is, its parent the board.
class Member : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    Member(QWidget* control, const Part& part)
        : QAccessibleWidget(control, part.role), part_(part) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface && part_.role == QAccessible::Cell)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return nameOf(widget());
        return QAccessibleWidget::text(t);
    }
    // A cell takes the focus as its board's current cell.
    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        if (part_.role == QAccessible::Cell) {
            st.focusable = true;
            st.focused = isCurrent() && part_.board->hasFocus();
        }
        return st;
    }
    QStringList actionNames() const override {
        if (part_.role == QAccessible::Cell)
            return {setFocusAction()};
        return QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (part_.role == QAccessible::Cell && name == setFocusAction())
            focusCell(part_.board, part_.row, part_.column);
        else
            QAccessibleWidget::doAction(name);
    }

    QAccessibleInterface* parent() const override { return faceOf(part_.board); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        return headers(grid().columnHeaders, part_.column);
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        return headers(grid().rowHeaders, part_.row);
    }
    int columnIndex() const override { return part_.column; }
    int rowIndex() const override { return part_.row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return faceOf(part_.board); }

private:
    const AccessibleGrid& grid() const {
        static const AccessibleGrid none;
        const auto found = grids().constFind(part_.board);
        return found == grids().constEnd() ? none : found->grid;
    }
    bool isCurrent() const {
        const auto found = grids().constFind(part_.board);
        return found != grids().constEnd() && found->row == part_.row &&
               found->column == part_.column;
    }
    static QList<QAccessibleInterface*> headers(const std::vector<QWidget*>& all, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= all.size())
            return {};
        QAccessibleInterface* header = faceOf(all[static_cast<std::size_t>(index)]);
        return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
    }

    Part part_;
};

QAccessibleInterface* makeInterface(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (grids().contains(object))
        return new Board(widget);
    const auto part = parts().constFind(object);
    if (part != parts().constEnd())
        return new Member(widget, *part);
    return nullptr;
}

void installFactoryOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(&makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

// An interface Qt made for the widget before it joined the table would stay in its cache.
void forgetInterface(QWidget* widget) {
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made && !dynamic_cast<Board*>(made) && !dynamic_cast<Member*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void addPart(QWidget* control, const Part& part) {
    parts().insert(control, part);
    QObject::connect(control, &QObject::destroyed, [](QObject* gone) { parts().remove(gone); });
    forgetInterface(control);
}

} // namespace

void makeAccessibleTable(QWidget* board, AccessibleGrid grid) {
    installFactoryOnce();
    for (std::size_t column = 0; column < grid.columnHeaders.size(); ++column) {
        addPart(grid.columnHeaders[column],
                {board, QAccessible::ColumnHeader, -1, static_cast<int>(column)});
    }
    for (std::size_t row = 0; row < grid.cells.size(); ++row) {
        if (row < grid.rowHeaders.size())
            addPart(grid.rowHeaders[row],
                    {board, QAccessible::RowHeader, static_cast<int>(row), -1});
        for (std::size_t column = 0; column < grid.cells[row].size(); ++column) {
            addPart(grid.cells[row][column],
                    {board, QAccessible::Cell, static_cast<int>(row), static_cast<int>(column)});
        }
    }
    grids().insert(board, Grid{std::move(grid)});
    // A listener reaches the board with Tab and moves through it from cell to cell.
    board->setFocusPolicy(Qt::TabFocus);
    new CellKeys(board);
    QObject::connect(board, &QObject::destroyed, [](QObject* gone) { grids().remove(gone); });
    forgetInterface(board);
}

bool isTablePart(const QObject* object) {
    return parts().contains(object);
}

} // namespace quorvane

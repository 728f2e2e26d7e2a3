/*
 * Holds the rows of a table and answers for single cells, with an empty text or the fallback
 * colour where there is none.
 */
#include "engine/ui/row_list.h"

void RowList::setRows(std::vector<Row> rows) {
    // Set to 0 while the old rows are still there, so a new list of equal length changes the count
    // too.
    setCount(0);
    rows_ = std::move(rows);
    setCount(static_cast<int>(rows_.size()));
}

QString RowList::textAt(int row, int column) const {
    const Cell* cell = cellAt(row, column);
    return cell ? cell->text : QString();
}

QColor RowList::colorAt(int row, int column, const QColor& fallback) const {
    const Cell* cell = cellAt(row, column);
    return cell && cell->color.isValid() ? cell->color : fallback;
}

const Cell* RowList::cellAt(int row, int column) const {
    // Rows may differ in length, so the column is checked against its own row, once that row is
    // known to exist.
    const bool exists = row >= 0 && row < std::ssize(rows_) && column >= 0 && column < std::ssize(rows_[row]);
    return exists ? &rows_[row][column] : nullptr;
}

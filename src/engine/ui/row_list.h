#pragma once

#include "engine/scene/node.h"

#include <QColor>

/// One text of a row, in the list's own colour unless it has one.
struct Cell {
    Cell(QString text, QColor color = {}) : text(std::move(text)), color(color) {}

    QString text;
    QColor color;
};

using Row = std::vector<Cell>;

/// One row for each entry: its serial number, from 1, and then the cells that `cellsOf` gives for it.
template <class Entries, class CellsOf>
std::vector<Row> numberedRows(const Entries& entries, CellsOf cellsOf) {
    std::vector<Row> rows;
    for (const auto& entry : entries) {
        Row& row = rows.emplace_back(cellsOf(entry));
        row.insert(row.begin(), QString::number(rows.size()));
    }
    return rows;
}

/// A scrolling table of texts, of any length: only the rows in view exist as items. Its look is RowList.qml.
class RowList : public Node {
    Q_OBJECT
    QML_NAMED_ELEMENT(RowListBase)
    /// The view's model: 0, and then the number of rows, so that every listing starts afresh at the top.
    OBSERVABLE(int, count, setCount, 0)

public:
    using Node::Node;

    const std::vector<Row>& rows() const { return rows_; }
    void setRows(std::vector<Row> rows);
    void clear() { setRows({}); }

    Q_INVOKABLE QString textAt(int row, int column) const;
    Q_INVOKABLE QColor colorAt(int row, int column, const QColor& fallback) const;

Q_SIGNALS:
    void rowTapped(int row);

private:
    const Cell* cellAt(int row, int column) const;

    std::vector<Row> rows_;
};

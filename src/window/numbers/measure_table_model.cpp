/*
 * Presents a MeasureTable as a read-only Qt table model. The model only points to the table, so
 * the table must outlive its use here. The columns come from shownColumns(drawn_) and the cells
 * from measureCells. setTable and showDrawn reset the whole model, because the rows or the columns
 * change. mark only tells the view that the font and ground of the old and new rows have changed.
 */
#include "window/numbers/measure_table_model.h"

#include <QBrush>
#include <QCoreApplication>
#include <QColor>
#include <QFont>
#include <QStringList>

#include "export/measure_words.h"

namespace trevanos {

void MeasureTableModel::setTable(const MeasureTable* table)
{
    beginResetModel();
    table_ = table;
    // A new table starts with no row marked.
    marked_ = -1;
    endResetModel();
}

void MeasureTableModel::showDrawn(bool drawn)
{
    // No reset when nothing changes, so the view keeps its scroll and state.
    if (drawn == drawn_)
        return;
    beginResetModel();
    drawn_ = drawn;
    endResetModel();
}

void MeasureTableModel::retranslate() { emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1); }

void MeasureTableModel::mark(int row)
{
    const int before = marked_;
    marked_ = row;
    // The row unmarked and the row marked are both repainted. A row of −1, or one past the end, is
    // stored but announces nothing.
    for (const int r : {before, row})
        if (r >= 0 && r < rowCount())
            emit dataChanged(index(r, 0), index(r, columnCount() - 1), {Qt::FontRole, Qt::BackgroundRole});
}

int MeasureTableModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: any valid parent index has no children.
    return parent.isValid() || !table_ ? 0 : static_cast<int>(table_->rows.size());
}

int MeasureTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(shownColumns(drawn_).size());
}

QVariant MeasureTableModel::data(const QModelIndex& index, int role) const
{
    if (!table_ || !index.isValid())
        return {};
    const bool current = index.row() == marked_;
    switch (role) {
    case Qt::DisplayRole:
        return measureCells(table_->rows[static_cast<std::size_t>(index.row())], drawn_)[index.column()];
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::FontRole: {
        QFont font;
        font.setBold(current);
        return font;
    }
    case Qt::BackgroundRole:
        // The same tint that the projectors put behind the current row.
        return current ? QBrush(QColor(255, 230, 200)) : QVariant();
    default:
        return {};
    }
}

QVariant MeasureTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections out of range are left to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return QCoreApplication::translate(kColumnTitles, shownColumns(drawn_)[static_cast<std::size_t>(section)].title);
    return {};
}

QList<QStringList> MeasureTableModel::sheetRows() const
{
    // No table gives no rows.
    return table_ ? trevanos::sheetRows(*table_, drawn_) : QList<QStringList>{};
}

}  // namespace trevanos

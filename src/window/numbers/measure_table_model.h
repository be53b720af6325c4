#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

#include "measure/measure_table.h"

namespace trevanos {

// A figure's table of measures as "Medidas" shows it and "Copiar tabla" copies
// it: one row a level and the limit last, the current level's row in bold on a
// tinted ground. The view and the copied text both read it here.
class MeasureTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setTable(const MeasureTable* table);
    // The row shown as current; -1 for none.
    void mark(int row);
    int marked() const { return marked_; }
    // Whether the measures as drawn stand beside the exact ones; they do not
    // at first.
    void showDrawn(bool drawn);
    bool drawnShown() const { return drawn_; }
    // Tells the view that the column titles are now in another language.
    void retranslate();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The window's short column titles; a spreadsheet gets the full names (sheetRows).
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // For a spreadsheet set to the language spoken: the spreadsheet's column
    // names, the cells as shown with that language's decimal sign, and the
    // dimension last; copied with tabs, saved as CSV (export/table_text.h).
    QList<QStringList> sheetRows() const;

private:
    const MeasureTable* table_ = nullptr;
    int marked_ = -1;
    bool drawn_ = false;
};

}  // namespace trevanos

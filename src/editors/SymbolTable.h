#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <vector>

// One block of the symbol picker's table: the first and the last code point
// (inclusive) and the name shown in "Zakres".
struct unicode_element
{
    int Poczatek = 0;
    int Koniec = 0;
    QString Nazwa;
};

// The picker's table: "All" (U+0020 to U+FFFF) and then the blocks of the
// Basic Multilingual Plane as the Unicode 4.1.0 block list names them, in
// code-point order, "Basic Latin" starting at U+0020 so that no control
// character is offered. 122 entries; fixed data, never today's list.
const std::vector<unicode_element>& UnicodeBlocks();

// The grid's width in characters.
inline constexpr int kSymbolColumns = 28;

// The text that inserting the character of code point `code` puts into a
// field: the character itself, or nothing for a code that is not a
// character a text may hold alone (a lone surrogate, U+FFFE, U+FFFF) or that
// lies outside the Basic Multilingual Plane.
QString InsertableCharacter(int code);

// The grid of one block: kSymbolColumns columns, as many rows as the block
// needs; a cell beyond the block's end is empty.
class SymbolTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit SymbolTableModel(QObject* parent = nullptr);

    void setBlock(int poczatek, int koniec);
    int poczatek() const { return m_poczatek; }
    int koniec() const { return m_koniec; }
    // The code point of the cell, or -1 beyond the block's end.
    int codeAt(int row, int column) const;
    // What inserting the cell gives (empty beyond the end and for the codes
    // InsertableCharacter refuses).
    QString characterAt(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Display: the cell's character as it is drawn (also the refused codes,
    // so the grid shows every position of the block).
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    int m_poczatek = 0x20;
    int m_koniec = 0xFFFF;
};

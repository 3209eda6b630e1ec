#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

#include "reports/ReportDocument.h"

class TDaneOsoby;

// Small writers the description bodies share: tables built apart from the
// document (added only when they get content), text continuing a cell's
// paragraph, and one paragraph style for a whole cell.
namespace body {

// A table block of rows x columns with the preferred widths and no border
// nor colour; the bodies add it when it has content.
ReportBlock newTable(int rows, int columns, std::initializer_list<int> widths);
// Sets the preferred widths of the columns (every row's cells).
void setWidths(ReportTable& table, std::initializer_list<int> widths);
// Appends an empty row of the table's width; returns its index.
int appendRow(ReportTable& table);
// Appends the text to the last paragraph of the cell (a new one when none).
void add(ReportCell& cell, const QString& text, int textStyle);
// A new paragraph in the cell.
void addNL(ReportCell& cell, const QString& text, int textStyle, int paraStyle);
// The first line continuing, every further line a paragraph of its own.
void addLines(ReportCell& cell, const QString& text, int textStyle, int otherParaStyle);
// Every paragraph and picture of the cell gets the paragraph style.
void setParaStyle(ReportCell& cell, int paraStyle);
// The text split at its line breaks (CR LF, LF or CR).
QStringList lines(const QString& text);

// A text of the text table made safe in HTML.
QString tekstHtml(int id);
// A field's display text, "" for the lists' "-" of an empty value.
QString bezKreski(const QString& value);

// The documentation entry n (1 to 7) of a person: name, public mark ("1"
// public), text.
struct Dokument
{
    QString nazwa, status, tekst;
};
Dokument dokument(const TDaneOsoby& osoba, int n);

// The fixed id lists of the bodies, written as one expression.
class InicjalizatorKontenera
{
public:
    explicit InicjalizatorKontenera(std::vector<int>& v)
        : m_v(v)
    {
    }
    InicjalizatorKontenera& operator()(int value)
    {
        m_v.push_back(value);
        return *this;
    }
    std::vector<int>& get() { return m_v; }

private:
    std::vector<int>& m_v;
};

} // namespace body

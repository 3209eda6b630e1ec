#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

#include <vector>

#include "datafile/RaportWydruk.h"
#include "reports/ReportLayout.h"

class KVBaza;

// One group of rows of a tabular report: its heading and its rows, one
// entry per row (the id of the record the row shows, or for generic rows the
// cell texts as a string list in Data1).
struct TabularGroup
{
    QString heading;
    RaportWydruk rows;
};

// Row modes.
enum TabularMode { TabularMultimedia = 1, TabularPersons = 2, TabularGeneric = 100 };

// A tabular report laid out into PDF pages, in whole points: pages as wide
// as the table needs (the A4 proportions kept), rows never split, the column
// header repeated on every page, every second row of a group banded.
struct TabularLayout
{
    struct Op
    {
        enum Kind { Text, Line, Band };
        Kind kind = Text;
        QRectF rect; // Text: the box; Line: from topLeft to bottomRight; Band: the filled rectangle
        QString text;
        int font = 0;  // 0 cell, 1 header, 2 group heading, 3 title
        int align = 1; // 1 left, 2 centre, 3 right
        double pen = 0;
        QColor colour;
        QRectF clip;  // not empty: a row taller than the page, cut at its bottom
        int row = -1; // the row within its group, for bands and cells
    };
    int width = 595;
    int height = 842;
    std::vector<std::vector<Op>> pages;
};

// The rows of persons and multimedia show the records of `baza` (none: their
// cells stay empty); generic rows need none.
TabularLayout LayoutTabularReport(const KVBaza* baza, int mode, const RaportWydruk& report,
                                  const QList<TabularGroup>& groups, bool withHeadings, bool portrait);

// The column scale: the width of the measuring text at 8 points over its width at 10.
double TabularColumnScale();

// Writes the laid-out table as a PDF file (through a temporary file); the
// footer, page label and header when the footer text is not empty.
bool WriteTabularPdf(const TabularLayout& layout, const ReportPageTexts& texts, const QString& path,
                     const QString& title, QString* error = nullptr);

// The canvas operation: writes "Raporty/<title>.pdf" of the reports folder
// and opens it. Returns the path written, or "" after telling the user why not.
QString ZapiszListePDF(const KVBaza* baza, int mode, const RaportWydruk& report, const QList<TabularGroup>& groups,
                       bool withHeadings, bool portrait);

// Hands the table to the chart layer's page output, which does not exist yet:
// tells the user so and returns false.
bool ListaDoPdfJpeg(const RaportWydruk& report, const QList<TabularGroup>& groups, bool flag, bool asPdf);

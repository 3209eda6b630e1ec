#pragma once

#include <QString>

#include "reports/ReportDocument.h"

// The HTML form of a report: a well-formed XHTML page (it parses as XML)
// with the styles inline, tables with their merged cells, pictures embedded
// as data: addresses and page breaks as CSS breaks. Every text of the tree
// is escaped; only the markup written here is markup.
QString WriteReportHtml(const ReportDocument& document, const QString& title);

// The same markup without the page around it: the blocks alone, for a page
// template that supplies its own head and body.
QString WriteReportHtmlBody(const ReportDocument& document);

// & < > " ' written as entities.
QString EscapeHtml(const QString& text);

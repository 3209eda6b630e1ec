#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Rules of the rich-text editor that need no window.

// The link a typed word becomes, or empty when the word is not a web
// address: "http://", "https://", "ftp://" and "mailto:" addresses as typed,
// "www." ones with "http://" before them.
QString LinkTargetOfWord(const QString& word);

// The characters after which the word before the caret is checked for an
// address: Enter, Tab, space, "," and ";".
bool EndsLinkWord(QChar c);

// How activating a link is carried out: web addresses (http, https, mailto)
// and local documents, pictures, audio and video (by extension) open with
// the system; anything else (programs, scripts, other schemes) is refused.
struct LinkOpening
{
    enum Kind { Refused, WebAddress, LocalDocument };
    Kind kind = Refused;
    QString target; // the address, or the local path
};
LinkOpening PlanLinkOpening(const QString& href, const QString& documentFolder);

// A font size typed into the size box: a whole number of points (1..1638);
// nullopt for anything else.
std::optional<int> ParseFontSize(const QString& text);

// The index of the entry named `name` without regard to letter case; -1.
int FindNameIgnoringCase(const QStringList& names, const QString& name);

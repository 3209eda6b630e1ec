#pragma once

#include <QString>

#include <functional>

class CommandHost;
class KVBaza;
class ZG_Zdjecie;

// The group-photo tab's output buttons: the HTML page, the PDF pages, the
// picture file and the HTML list of all photos. Each works on the one
// selected photo (the list on every visible one) and returns at once
// without it. A failure shows a message naming the file and opens nothing;
// the result says whether the file was written.
namespace orma::commands {

// "Podgląd HTML" (tag 1: the documents folder's "Zdjecia Grupowe/<name>.html")
// and "Eksport HTML" (tag 2: asks for the file).
bool BitBtnHTMLClick(KVBaza& baza, CommandHost& host, int tag);
// "Eksport PDF": the one fitted page.
bool BitBtnEksprtZGPDFClick(KVBaza& baza, CommandHost& host);
// "PDF A4 ..." in the layout of the tag (1, 11, 2, 3, 30), and "JPEG
// (zdjęcie)" (tag 100).
bool BitBtnPDFA41Click(KVBaza& baza, CommandHost& host, int tag);
// "Eksport HTML (lista)": asks for the file and writes the list of all
// photos with their pages beside it.
bool Podgld1Click(KVBaza& baza, CommandHost& host);

// The same outputs of one photo, for the group-photo editor's menu, which
// has its photo at hand. `wybierzPlik(proponowany, filtr)` asks for a file
// (empty: cancelled).
using WyborPlikuZapisu = std::function<QString(const QString& proponowany, const QString& filtr)>;
bool ZapiszStroneZdjecia(const ZG_Zdjecie& z, bool pytaj, const WyborPlikuZapisu& wybierzPlik);
bool ZapiszZdjecieA4(const ZG_Zdjecie& z, int tag);
bool ZapiszZdjeciePdf(const ZG_Zdjecie& z);

} // namespace orma::commands

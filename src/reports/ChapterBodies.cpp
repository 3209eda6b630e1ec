// The chapters saved as rich-text files: a source, a grave card, the family
// history.

#include "reports/BodyHelpers.h"
#include "reports/HtmlWriter.h"
#include "reports/ReportCanvas.h"

#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/MediaPaths.h"
#include "foundation/Messages.h"
#include "foundation/PictureHelpers.h"
#include "foundation/TextHelpers.h"
#include "model/KVBaza.h"
#include "platform/RichTextFile.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString naglowek(int tekst)
{
    return GetTekst(tekst) + QLatin1Char(':');
}

// Formats and saves the canvas as a rich-text file; a failure is reported
// with the path (the chapter is missing otherwise without a word).
bool zapiszRvf(const ReportDocument& doc, const QString& plik)
{
    // Stays empty when the path is empty, because the writer isn't called then; the message below
    // leaves out its second line in that case.
    QString error;
    if (plik.isEmpty() || !WriteRichTextFile(plik, WriteReportHtml(doc, QString()), &error)) {
        orma::showError(QCoreApplication::translate("ReportCanvas", "Nie można zapisać pliku: ") +
                        QDir::toNativeSeparators(plik) + (error.isEmpty() ? QString() : QStringLiteral("\n") + error));
        return false;
    }
    return true;
}

} // namespace

// Starts a fresh document in RVR, which the section then appends to, so the assignment has to come
// first. A source that isn't found still gives a file, with only the number in its heading.
bool ReportCanvas::ZapiszZrodloRvf(int numer, int idZrodla, const QString& plik)
{
    RVR = std::make_shared<ReportDocument>();
    KVBaza* baza = Baza();
    TZrodlo* zrodlo = baza ? baza->FindZrodlo(idZrodla) : nullptr;
    RVR->AddNL(QString::number(numer) + QStringLiteral(". ") + (zrodlo ? zrodlo->Nazwa : QString()), 10, 7);
    RVR->AddNL(QString(), 6, 1);
    SekcjaZrodla(zrodlo, true);
    return zapiszRvf(*RVR, plik);
}

// Appends the source's fields and then its references to RVR. bezNaglowka drops only the heading
// above the fields, for a caller that has already written a title; the references keep theirs.
void ReportCanvas::SekcjaZrodla(TZrodlo* zrodlo, bool bezNaglowka)
{
    KVBaza* baza = Baza();
    if (!zrodlo || !baza)
        return;
    {
        // Filled at the first call and kept for later ones; the emptiness test stops the ids from
        // being added again. Their order is the order of the rows, so field 8 comes second.
        static std::vector<int> pola;
        if (pola.empty())
            body::InicjalizatorKontenera{pola}(2)(8)(3)(4)(5)(6)(7)(9);
        ReportBlock tb = body::newTable(1, 2, {150, 450});
        ReportTable& t = tb.asTable();
        int rows = 0;
        for (int pole : pola) {
            const QString value = zrodlo->GetFieldText(pole);
            if (value.isEmpty())
                continue;
            // The table is created with one row, which the first value that isn't empty uses; only
            // later values append. Three filled fields thus give three rows and no blank one.
            const int r = rows == 0 ? 0 : body::appendRow(t);
            ++rows;
            body::add(t.cell(r, 0), TZrodlo::GetFieldName(pole) + QStringLiteral(": "), 11);
            body::addLines(t.cell(r, 1), value, 11, 17);
            body::setParaStyle(t.cell(r, 0), 3);
            body::setParaStyle(t.cell(r, 1), 17);
        }
        // The heading is held back until it's known that there is something to put under it. After
        // the move below, t refers to a block that has been given away and mustn't be used.
        if (rows > 0) {
            if (!bezNaglowka)
                RVR->AddNL(naglowek(353), 12, 13);
            RVR->AddBlock(std::move(tb));
        }
    }

    // Pictures are gathered during the loop and inserted after the table of references, each with
    // the details of its reference.
    struct Zdjecie
    {
        QString plik, podpis, szczegoly;
    };
    QList<Zdjecie> zdjecia;
    ReportBlock tb = body::newTable(1, 2, {30, 570});
    ReportTable& t = tb.asTable();
    // Counts only the references that were found, so an id without a record leaves no gap in the
    // numbering. The row index is one less than the printed number.
    int j = 0;
    for (int id : zrodlo->Odwolania) {
        TZrodloOdwolanie* o = baza->FindOdwolanie(id);
        if (!o)
            continue;
        // Has to come before NazwaObiektu is read, both for the cell and for the picture captions.
        o->UpdateObjectName(OpisOsoby(), baza);
        // Written at the first reference found, so a source without any gets no heading. Nothing
        // else goes to RVR until the table is added after the loop, which keeps the two together.
        if (j == 0)
            RVR->AddNL(naglowek(604), 12, 13);
        const int r = j == 0 ? 0 : body::appendRow(t);
        ++j;
        body::add(t.cell(r, 0), QString::number(j) + QLatin1Char('.'), 11);
        body::setParaStyle(t.cell(r, 0), 3);
        ReportCell& cell = t.cell(r, 1);
        body::addLines(cell, o->NazwaObiektu, 11, 17);
        // Restyles what the cell holds so far, that is the object's name. The details and notes
        // are added afterwards so that they keep their own style 11.
        body::setParaStyle(cell, 17);
        // Each call takes the text built so far and returns it for the next, so the order of the
        // calls sets the order of the details. The result serves twice: in the cell and beside the
        // reference's pictures.
        QString szczegoly;
        szczegoly = JoinTextPrefixTrim(szczegoly, QStringLiteral(", "), QStringLiteral("dot. "), o->Typ);
        szczegoly =
            JoinTextPrefixTrim(szczegoly, QStringLiteral(", "), GetTekst(1210) + QStringLiteral(": "), o->NumerAktu);
        szczegoly =
            JoinTextPrefixTrim(szczegoly, QStringLiteral(", "), GetTekst(340) + QStringLiteral(": "), o->Strona);
        szczegoly = JoinTextPrefixTrim(szczegoly, QStringLiteral(", "), GetTekst(341) + QStringLiteral(": "),
                                       o->GetWiarygodnoscText());
        szczegoly = JoinTextPrefixTrim(szczegoly, QStringLiteral(", "), GetTekst(118) + QStringLiteral(": "),
                                       o->WpisData.ToDisplayText());
        body::addNL(cell, szczegoly, 18, 11);
        for (const QString& text : {o->WpisTekst, o->WpisUwagi})
            if (!text.isEmpty())
                for (const QString& line : body::lines(text))
                    body::addNL(cell, line, 11, 11);
        for (int k = 1; k <= 2; ++k) {
            const QString plik = o->GetPlik(k, false);
            if (plik.isEmpty())
                continue;
            // A picture that exists is queued for later, with the row number in its caption to
            // lead back to the table; one whose file is missing is left out. Any other file is
            // shown as its path.
            if (CzyPlikGraficzny(plik)) {
                if (FileExistsEx(plik))
                    zdjecia.append({plik,
                                    QCoreApplication::translate("ReportCanvas", "Zdjęcie do odwołania nr ") +
                                        QString::number(j) + QStringLiteral(". ") + o->NazwaObiektu,
                                    szczegoly});
            } else {
                body::addNL(cell, plik, 11, 11);
            }
        }
    }
    if (j > 0)
        RVR->AddBlock(std::move(tb));
    for (const Zdjecie& z : zdjecia)
        WstawZdjecie(z.plik, 10, 550, nullptr, 0, 0, z.podpis, z.szczegoly, true, -1);
}

// Follows the same steps as ZapiszZrodloRvf, for a grave card; when no card is found the title is
// an empty paragraph.
bool ReportCanvas::ZapiszKarteGrobuRvf(int idKarty, const QString& plik)
{
    RVR = std::make_shared<ReportDocument>();
    KVBaza* baza = Baza();
    TKartaGrobu* karta = baza ? baza->FindKartaGrobu(idKarty) : nullptr;
    RVR->AddNL(karta ? karta->Nazwa : QString(), 10, 10);
    RVR->AddNL(QString(), 6, 1);
    SekcjaKartyGrobu(karta, true);
    return zapiszRvf(*RVR, plik);
}

// Writes either the whole history or, when idWpisu isn't -1, one entry. The whole history has a
// common title and numbered entries, while a single entry uses its own name as the title. If no
// entry passes the filters, the document is saved all the same.
bool ReportCanvas::RaportHistoriaRodziny(int idWpisu, const QString& rodziny, bool wszystkie, bool monografie,
                                         bool prywatneMonografie, const QString& plik)
{
    RVR = std::make_shared<ReportDocument>();
    ReportDocument& d = *RVR;
    if (idWpisu == -1) {
        d.AddNL(GetTekst(191), 10, 10);
        if (!rodziny.isEmpty()) {
            d.AddNL(QString(), 6, 1);
            // Shows the list of families in readable form: "A;B" becomes "A - B". The replacement
            // is made on a copy, as the loop below still matches against the original list.
            d.AddNL(QString(rodziny).replace(QLatin1Char(';'), QStringLiteral(" - ")), 11, 7);
        }
        d.AddNL(QString(), 6, 1);
    }
    int n = 1;
    bool przeladuj = true;
    KVBaza* baza = Baza();
    // Without a database the list is empty, so the loop, which uses baza unchecked, doesn't run.
    const IdList historia = baza ? baza->Historia : IdList();
    for (int id : historia) {
        TZdarzenie* z = baza->FindZdarzenie(id);
        // Only entries with IDDotyczy -1 belong to this chapter. The privacy and family tests that
        // follow apply to a single chosen entry as well.
        if (!z || z->IDDotyczy != -1 || (idWpisu != -1 && idWpisu != z->ID))
            continue;
        if (!wszystkie && z->Prywatne != StatusPubliczny)
            continue;
        // The exchange passes true on the first call and false from then on. It stands after the
        // other tests, so the true goes to the first entry that reaches the family check, not
        // merely the first in the list.
        if (!MatchesRodzinaList(rodziny, z->Rodzina, std::exchange(przeladuj, false)))
            continue;
        if (idWpisu == -1) {
            d.AddNL(QString(), 6, 1);
            d.AddNL(QString::number(n) + QStringLiteral(") ") + z->Nazwa, 13, 7);
        } else {
            d.AddNL(z->Nazwa, 10, 10);
        }
        const QString data = z->Data.ToDisplayText();
        if (!data.isEmpty())
            d.AddTextNL(GetTekst(299) + QStringLiteral("\t\t") + data, 11, 7, 7);
        if (!z->Miejsce.isEmpty())
            d.AddTextNL(GetTekst(7402) + QStringLiteral("\t\t") + z->Miejsce, 11, 7, 7);
        if (!z->Grupa.isEmpty())
            d.AddTextNL(GetTekst(7403) + QStringLiteral(":\t\t") + z->Grupa, 11, 7, 7);
        if (!z->Rodzina.isEmpty())
            d.AddTextNL(GetTekst(7510) + QStringLiteral(":\t\t") + z->Rodzina, 11, 7, 7);
        if (!z->Opis.isEmpty()) {
            d.AddNL(GetTekst(117), 12, 13);
            d.AddTextNL(z->Opis, 11, 9, 9);
        }
        SekcjaMultimediow(z->Zdjecia, -1);
        DolaczMonografie(z->ID, PlikMonografii(baza, z->ID), monografie, prywatneMonografie);
        // Counts only printed entries, so those filtered out leave no holes in the numbering.
        ++n;
    }
    // Keeps the path actually used in PlikRaportu, which matters when the caller gave none and the
    // file goes to the temporary folder.
    PlikRaportu = plik.isEmpty() ? tempFolder() + QStringLiteral("historia_rodziny.rvf") : plik;
    return zapiszRvf(d, PlikRaportu);
}

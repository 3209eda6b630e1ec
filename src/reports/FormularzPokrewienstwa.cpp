/*
 * Runs the report chosen in the form: 1 is kinship, 2 godparents and 3 comments. Generuj copies
 * the chosen person format and the given canvas, applies the form's options to the copies, starts
 * the report, lets the matching report function fill it, then closes it and opens the preview.
 * Zakres turns the kinship check boxes into the bit mask that the kinship search takes, while
 * Tytul and NazwaTrybu supply names for the title.
 */
#include "reports/FormularzPokrewienstwa.h"

#include <QCoreApplication>
#include <QStringList>

#include "datafile/KV_ListaOpisowOsoby.h"
#include "datafile/Pokrewienstwo.h"
#include "datafile/RaportWydruk.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/TDaneOsoby.h"
#include "reports/PrzebiegRaportu.h"
#include "reports/RaportyDanych.h"
#include "reports/ReportCanvas.h"

namespace FormularzPokrewienstwa {

unsigned Zakres(const OpcjeFormularzaPokrewienstwa& o)
{
    namespace Z = ZakresPokrewienstwa;
    // The detailed boxes count only under their group: with liniaBoczna off, a ticked rodzenstwo
    // adds no bit.
    unsigned z = 0;
    if (o.liniaProsta) {
        z |= Z::LiniaProsta;
        if (o.liniaWstepna)
            z |= Z::LiniaWstepna;
        if (o.liniaZstepna)
            z |= Z::LiniaZstepna;
    }
    if (o.liniaBoczna) {
        z |= Z::LiniaBoczna;
        if (o.rodzenstwo)
            z |= Z::Rodzenstwo;
        if (o.rodzenstwoPrzyrodnie)
            z |= Z::RodzenstwoPrzyrodnie;
        if (o.krewni3)
            z |= Z::KrewniIII;
        if (o.krewni4)
            z |= Z::KrewniIV;
    }
    return z;
}

QString NazwaTrybu(int tryb)
{
    switch (tryb) {
    case 2:
        return QCoreApplication::translate("FormularzPokrewienstwa", "Raport rodzice chrzestni");
    case 3:
        return QCoreApplication::translate("FormularzPokrewienstwa", "Raport lista komentarzy");
    default:
        return QCoreApplication::translate("FormularzPokrewienstwa", "Pokrewieństwo");
    }
}

QString Tytul(const KVBaza& baza, int idOsoby, int opis, int tryb)
{
    TDaneOsoby* o = baza.FindOsoba(idOsoby);
    // Without a person to name, the title falls back to the name of the report.
    if (!o)
        return NazwaTrybu(tryb);
    return o->GetDisplayName(ListaOpisowOsoby().GetOpis(opis));
}

bool Generuj(KVBaza& baza, const ReportCanvas& canvas, const OpcjeFormularzaPokrewienstwa& o)
{
    RaportWydruk opis;
    opis.SetTytul(o.tytul);
    const unsigned zakres = Zakres(o);
    // A copy, so the date styles from the form do not change the stored format.
    KV_OpisOsoby format = ListaOpisowOsoby().GetOpis(o.opis);
    format.birthDateLiving = o.dataUrZyjacych;
    format.birthDateDeceased = o.dataUrZmarlych;
    format.deathDateStyle = o.dataZg;

    // The report's own format and union options, on a canvas of its own:
    // the canvas given keeps its settings for the reports after it.
    ReportCanvas c = canvas;
    c.UstawBaze(&baza);
    c.UstawOpisOsoby(format);
    c.ProfilWyswietlania.DatyZwiazkow = o.datyZwiazku;
    c.ProfilWyswietlania.ZwiazkiMiejsca = o.zwMiejsca;
    const PrzebiegRaportu run{baza, c};
    c.RozpocznijRaport(&baza, o.poziomo);
    c.TytulRaportu = o.tytul;

    // Only the comments report sets this; starting at 1 keeps the others from being taken for
    // empty below.
    int zapisane = 1;
    if (o.tryb == 2) {
        opis.MatkiChrzestne = o.matkaChrzestna;
        opis.OjcowieChrzestni = o.ojciecChrzestny;
        RaportChrzestnych(run, opis);
    } else if (o.tryb == 1) {
        QList<KinshipLine> lista;
        QString wstepna;
        QString zstepna;
        BuildPokrewienstwo(baza, o.idOsoby, zakres, format, lista, wstepna, zstepna);
        opis.IdOsobyPokrewienstwa = o.idOsoby;
        opis.DodajInfoOZwiazku = o.dataZwiazku;
        // Texts and heading flags go in step: entry i of one list belongs to entry i of the other,
        // so both must be filled together.
        QStringList linie;
        QList<bool> naglowki;
        for (const KinshipLine& l : std::as_const(lista)) {
            linie << l.text;
            naglowki << l.heading;
        }
        int pierwsze = 0;
        int drugie = 0;
        RaportPokrewienstwa(run, opis, linie, naglowki, wstepna, zstepna, -10, -10, pierwsze, drugie);
    } else if (o.tryb == 3) {
        opis.KomentarzeOsob = o.komOsoby;
        opis.KomentarzeZwiazkow = o.komZwiazki;
        opis.KomentarzeOgolne = o.komOgolne;
        zapisane = RaportKomentarzy(run, opis);
    }
    // The report is closed before the test for emptiness, so the run started above is ended in
    // either case.
    c.ZakonczRaport();
    if (o.tryb == 3 && zapisane == 0) {
        orma::showMessage(QCoreApplication::translate("FormularzPokrewienstwa",
                                                      "Brak przypisanych komentarzy do wybranych obiektów"));
        // False means that there were no comments to show: the user has been told and no preview
        // opens.
        return false;
    }
    c.PokazPodglad(false, QString(), false);
    return true;
}

} // namespace FormularzPokrewienstwa

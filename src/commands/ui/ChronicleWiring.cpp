/*
 * Fills the chronicle window's two service callbacks, one running the data-scope dialog and one
 * turning a group photo into a PDF. Both are stored in the returned value and run later, so they
 * capture nothing and take what they need from their arguments or from shared instances.
 */
#include "commands/ui/ChronicleWiring.h"

#include "media/GroupPhotoOutput.h"
#include "reports/ReportCanvas.h"
#include "reports/ui/TFormRaportSzczegoly.h"

#include <memory>

ChronicleWindowServices UslugiOknaKroniki()
{
    ChronicleWindowServices u;
    // The data-scope button on the chronicle's profile 21.
    u.dostosujZakres = [](QWidget* parent) {
        TFormRaportSzczegoly* form = TFormRaportSzczegoly::instance();
        // Owns a form only when no shared one exists; such a form is deleted when the callback
        // ends.
        std::unique_ptr<TFormRaportSzczegoly> own;
        if (!form) {
            own = std::make_unique<TFormRaportSzczegoly>(parent);
            form = own.get();
        }
        form->UstawProfil(21, -1);
        form->exec();
        // The result of exec() is not examined, so the profile is read again after a cancel too.
        ReportCanvas::instance().WczytajProfil();
    };
    // The group-photo chapter: each photo through the group photos' own A4
    // output, its footer the chronicle's part label.
    u.kronika.zdjecieGrupowe = [](const ZG_Zdjecie& z, const Kronika::ZdjecieGrupowePdf& o, const QString& pdf) {
        EksportZdjeciaOpcje e;
        e.pdf = true;
        e.uklad = o.polowaA4 ? UkladZdjecia::PionowyPolowa : UkladZdjecia::Pionowy;
        e.plik = pdf;
        e.otworz = false;
        e.stopkaZawsze = true;
        e.zachowajStopke = false;
        e.prefiksStopki = o.stopka;
        e.naglowek = o.naglowek;
        e.lewyMm = o.marginesLewy;
        e.prawyMm = o.marginesPrawy;
        e.wysrodkuj = o.stopkaSrodek;
        e.baza = o.baza;
        return ExportPdfJpeg(z, e);
    };
    return u;
}

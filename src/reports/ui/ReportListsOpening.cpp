/*
 * Opens the report dialogs and prints person lists through the shared canvas.
 * InstallReportListWindows has to run first: the other functions look the dialogs up by instance()
 * and give up quietly when there is none. The report dialogs run modally, and the canvas profile
 * is reloaded once they close. The two public print functions turn plain lists or a tree view into
 * columns and rows of text, then share one path from starting the report to its preview.
 */
#include "reports/ui/ReportListsOpening.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QTreeView>
#include <QCoreApplication>
#include <QLineEdit>
#include <QList>
#include <QPair>

#include "model/KVBaza.h"

#include <utility>

#include "reports/RaportListaOsob.h"
#include "reports/ReportCanvas.h"
#include "reports/ui/TFormFormularzEdycjaPolaRaportu.h"
#include "reports/ui/TFormRaportListaOsob.h"
#include "reports/ui/TFormRaportPokrewienstwo.h"
#include "reports/ui/TFormWyborPol.h"

// Each window is made only if it has no instance yet, so a second call adds none. The pointers are
// not kept, as later calls go through instance().
void InstallReportListWindows(QWidget* mainWindow, PersonListWindowServices lista)
{
    if (!TFormWyborPol::instance())
        new TFormWyborPol(mainWindow);
    if (!TFormFormularzEdycjaPolaRaportu::instance())
        new TFormFormularzEdycjaPolaRaportu(mainWindow);
    // The fallback has to be set before lista is moved into the window below. It returns the
    // application's folder with a closing slash.
    if (!lista.programFolder)
        lista.programFolder = []() -> QString { return QCoreApplication::applicationDirPath() + QLatin1Char('/'); };
    if (!TFormRaportListaOsob::instance())
        new TFormRaportListaOsob(mainWindow, std::move(lista));
    if (!TFormRaportPokrewienstwo::instance())
        new TFormRaportPokrewienstwo(mainWindow);
}

void PokazListeOsob(QWidget* parent, int tryb)
{
    TFormRaportListaOsob* f = TFormRaportListaOsob::instance();
    if (!f)
        return;
    f->ZakresWidoku = false;
    // Mode 10 passes -1 as the list, all other modes pass 2.
    f->PokazRaportListaOsob(tryb, tryb == 10 ? -1 : 2, QString(), QString());
    f->setCaller(parent);
    f->exec();
    ReportCanvas::instance().WczytajProfil();
}

void PokazListeOsobWidoku(QWidget* parent, const QString& tytulWidoku)
{
    TFormRaportListaOsob* f = TFormRaportListaOsob::instance();
    if (!f)
        return;
    // The dialog is one shared object, so the title and its check box are remembered here and
    // restored after exec. Otherwise this view's title would still be there the next time the
    // dialog opens.
    const QString tytul = f->LabeledEditRaportName->text();
    const bool automatyczny = f->CheckBoxTytul->isChecked();
    f->ZakresWidoku = true;
    f->LabeledEditRaportName->setText(tytulWidoku);
    f->CheckBoxTytul->setChecked(false);
    f->PokazRaportListaOsob(0, 2, QString(), QString());
    f->setCaller(parent);
    f->exec();
    f->ZakresWidoku = false;
    f->LabeledEditRaportName->setText(tytul);
    f->CheckBoxTytul->setChecked(automatyczny);
    ReportCanvas::instance().WczytajProfil();
}

bool DostosujKolumny(QWidget* parent, int lista, const QString& nazwaZestawu, const QString& nazwaListy)
{
    TFormRaportListaOsob* f = TFormRaportListaOsob::instance();
    if (!f)
        return false;
    f->ZakresWidoku = false;
    f->PokazRaportListaOsob(1, lista, nazwaZestawu, nazwaListy);
    f->setCaller(parent);
    f->exec();
    // The window formats persons by the list report's own settings; the
    // program's display profile, which the main lists show too, comes back.
    ReportCanvas::instance().WczytajProfil();
    // The answer comes from the dialog's own flag, whatever exec returned.
    return f->ZmianaZastosowanego;
}

bool WybierzPola(const QList<QPair<int, QString>>& oferta, QList<QPair<int, QString>>& wybrane)
{
    // Cleared before anything can fail, so a false result leaves the caller with an empty list and
    // not an old choice.
    wybrane.clear();
    TFormWyborPol* w = TFormWyborPol::instance();
    if (!w)
        return false;
    w->DodajAtrybut(-100, QString());
    for (const auto& [id, caption] : oferta)
        w->DodajAtrybut(id, caption);
    if (w->exec() != QDialog::Accepted)
        return false;
    // Ids and names are parallel lists read by the same index; the ids are converted to numbers
    // here.
    for (int i = 0; i < w->Id().size(); ++i)
        wybrane.append({w->Id()[i].toInt(), w->Nazwy()[i]});
    return true;
}

void PokazRaportPokrewienstwa(QWidget* parent, int idOsoby, int tryb)
{
    TFormRaportPokrewienstwo* f = TFormRaportPokrewienstwo::instance();
    // Mode 1 needs a person, so a negative id opens nothing; other modes let it through to the
    // dialog.
    if (!f || (tryb == 1 && idOsoby < 0))
        return;
    f->UstawOsobe(idOsoby, tryb);
    f->setCaller(parent);
    f->exec();
    ReportCanvas::instance().WczytajProfil();
}

namespace {

// The report is started before the table is written and finished before the preview is shown; keep
// that order.
void DrukujListeWidoku(const QString& tytul, const QList<ListaOsob::KolumnaWidoku>& kolumny,
                       const QList<QStringList>& wiersze, bool poziomo)
{
    ReportCanvas& c = ReportCanvas::instance();
    c.RozpocznijRaport(gBaza, poziomo);
    c.TytulRaportu = tytul;
    ListaOsob::RaportListaOsobWidoku(c, tytul, kolumny, wiersze);
    c.ZakonczRaport();
    c.PokazPodglad(false, QString(), false);
}

} // namespace

void DrukujListeOsob(const QString& tytul, const QStringList& naglowki, const QList<QStringList>& wiersze, bool poziomo)
{
    QList<ListaOsob::KolumnaWidoku> kolumny;
    // Plain headings carry no layout, so each column is visible and has alignment 1, the left one.
    for (const QString& n : naglowki)
        kolumny.append({n, true, 1});
    DrukujListeWidoku(tytul, kolumny, wiersze, poziomo);
}

void DrukujListeOsobWidoku(const QString& tytul, const QTreeView& lista, bool poziomo)
{
    const QAbstractItemModel* model = lista.model();
    const QHeaderView* header = lista.header();
    if (!model || !header)
        return;
    QList<ListaOsob::KolumnaWidoku> kolumny;
    // Column 0 is left out here and in the rows below, so the two lists stay in step: model column
    // 3 is entry 2 in both. Hidden columns remain, marked as not visible, which spares filtering
    // the rows.
    for (int k = 1; k < model->columnCount(); ++k) {
        ListaOsob::KolumnaWidoku kol;
        kol.naglowek = model->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
        kol.widoczna = !header->isSectionHidden(k) && header->sectionSize(k) > 0;
        // The first row's alignment stands for the whole column; a model without rows gives left.
        const Qt::Alignment a = model->index(0, k).isValid()
                                    ? Qt::Alignment(model->index(0, k).data(Qt::TextAlignmentRole).toInt())
                                    : Qt::Alignment(Qt::AlignLeft);
        // Right becomes 3, centred 2 and everything else 1, including cells that give no
        // alignment.
        kol.wyrownanie = a & Qt::AlignRight ? 3 : a & Qt::AlignHCenter ? 2 : 1;
        kolumny.append(kol);
    }
    QList<QStringList> wiersze;
    // Only top-level rows are read; children of a tree item are not printed.
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList w;
        for (int k = 1; k < model->columnCount(); ++k)
            w.append(model->index(r, k).data(Qt::DisplayRole).toString());
        wiersze.append(w);
    }
    DrukujListeWidoku(tytul, kolumny, wiersze, poziomo);
}

#pragma once

class QTreeView;

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "reports/ui/TFormRaportListaOsob.h"

class QWidget;

// The list report windows: made once for the run and opened by the main
// window's and the tree window's launchers through these functions.

// Makes the person list report, the field chooser, the report-column dialog
// and the kinship form, owned by the main window; the person list with its
// services (the program folder by default the program's own).
void InstallReportListWindows(QWidget* mainWindow, PersonListWindowServices lista = {});

// "Lista osób ..." (mode 0) and "Kafelki ..." (mode 10) of the main window:
// the persons the person filter shows; the display profile is loaded again after.
void PokazListeOsob(QWidget* parent, int tryb);
// The tree window's extended person list: the persons of the database's id
// scope (prepared by the caller), titled by the view; the title and its
// check box are put back after.
void PokazListeOsobWidoku(QWidget* parent, const QString& tytulWidoku);
// "Dostosuj kolumny" of a main-window list: true when the set the list
// applies was stored or deleted, so the list must rebuild its columns.
bool DostosujKolumny(QWidget* parent, int lista, const QString& nazwaZestawu, const QString& nazwaListy);
// The field chooser for another caller: offers the attributes, returns the
// picked (id, caption) pairs in picking order; false when closed otherwise.
bool WybierzPola(const QList<QPair<int, QString>>& oferta, QList<QPair<int, QString>>& wybrane);
// The kinship (1, with the person), godparents (2) and comments (3) form;
// nothing for the kinship report without a person. The display profile is
// loaded again after.
void PokazRaportPokrewienstwa(QWidget* parent, int idOsoby, int tryb);
// The tree window's list printout shown in the preview: the given captions
// and rows, every column shown.
void DrukujListeOsob(const QString& tytul, const QStringList& naglowki, const QList<QStringList>& wiersze,
                     bool poziomo);
// The same from the list itself: every column after the first, with its
// caption, whether it is shown and its alignment, and the rows as they stand.
void DrukujListeOsobWidoku(const QString& tytul, const QTreeView& lista, bool poziomo);

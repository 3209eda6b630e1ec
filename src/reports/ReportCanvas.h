#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "datafile/FiltrDanych.h"
#include "model/KVCommentList.h"
#include "reports/ReportDocument.h"
#include "reports/ReportLayout.h"

// The report canvas: the one document every report is composed on, its
// display profile, and the picture and output operations bodies call. The
// display-scope dialog and the print preview (src/reports/ui) sit on top of
// it; everything here works without a window.
class ReportCanvas
{
public:
    static ReportCanvas& instance();

    // The canvas document. Beginning a report gives a fresh one, so a preview
    // still showing the previous report keeps its own.
    std::shared_ptr<ReportDocument> RVR = std::make_shared<ReportDocument>();
    QString TytulRaportu;
    QString PlikRaportu;
    FiltrDanych ProfilWyswietlania;
    QString SzerokoscBlokuHtml = QStringLiteral("\"100%\"");
    // The comments and heading printed by Drukuj1Click.
    KVCommentList KomentarzeWydruku;
    QString TytulKomentarzy;

    // Turns the report mode of dates on, clears the canvas, sets the orientation.
    void RozpocznijRaport(bool landscape);
    // Turns the report mode off.
    void ZakonczRaport();
    // Loads "profil_20" (preset 0 with the short list when none is stored)
    // and derives the person-description options from it.
    void WczytajProfil();

    // The comment printout. withSender (the comment list window): a report
    // of its own, shown in the preview; without (the comments report body):
    // only appended to the report being composed.
    void Drukuj1Click(bool withSender);

    // Header, footer and page-label language of the canvas's pages.
    static ReportPageTexts pageTexts();

    // Shows the canvas in the preview, or with toFile writes it as a PDF file
    // and opens it when openAfter. False when the file could not be written
    // (the user is told which file) or the canvas has no pages.
    bool PokazPodglad(bool toFile, const QString& fileName, bool openAfter);

    // Path of the default portrait of a kind, below the program folder.
    static QString PodajZdjecieDomyslne(int kind);
    // A temporary JPEG of the picture at most width pixels wide (never
    // enlarged), or "" on failure. Each call makes a file of its own, removed
    // by UsunPlikiTymczasowe.
    static QString PrzeskalujZdjecie(const QString& picturePath, int width);
    static QString SkalujZdjecie(const QString& picturePath, int width);
    // Deletes the temporary files of the canvas (called when the program closes).
    static void UsunPlikiTymczasowe();

    // The folder the reports are written to ("Raporty/" is below it) and the
    // configuration folder's temporary folder; the program sets the first at start.
    static std::function<QString()> reportsFolder;
    static QString outputFolder(); // reportsFolder() + "Raporty/", created when missing
    static QString tempFolder();   // configuration folder + "temp/", created when missing

    // How a written report is opened (the system's viewer); tests record it.
    static std::function<void(const QString& path)> openFile;
    // How the preview is shown; set by the windows library. Without it the
    // preview is not available and PokazPodglad(false, ...) does nothing.
    static std::function<void(std::shared_ptr<const ReportDocument> document)> showPreview;
};

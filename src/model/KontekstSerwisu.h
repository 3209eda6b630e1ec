#pragma once

#include <QString>

#include "model/KV_OpisOsoby.h"

#include <functional>

// One website run as the texts of its pages see it: the run makes it from
// its settings and hands it to every function whose text differs on the
// website. A function given none (a null pointer) writes for a report or a
// preview. Two runs, or a run and a report, each have their own.
struct KontekstSerwisu
{
    // The person-description format of the run's pages (the run's profile's),
    // whatever format the program's lists use meanwhile. Its hideLiving is
    // the run's one keeping back of the living: the run's pages, indexes and
    // charts all read it there, so none can disagree with another.
    KV_OpisOsoby opisOsoby;
    // Copied media files are named by their record's id.
    bool nazwyPlikowZId = false;
    // The video player's snippet, "{FILE-NAME}" in it for the file; "" for a
    // plain link.
    QString szablonWideo;
    // The page written for each picture; its "#ZDJECIE_NAZWA",
    // "#ZDJECIE_OPIS" and "#ZDJECIE_PLIK" are filled in.
    QString szablonZdjecia;
    // The website's folder (ends with "/"); picture pages go to its "zdjecia/".
    QString folder;
    // The page being written lies in the website's root folder (the places
    // map), so links to media and picture pages lose their "../".
    bool stronaWKorzeniu = false;
    // The run's own writer of a page (the path below the website's folder,
    // "/" between folders, and the text), so the picture pages join the
    // run's other files; unset, a page is written into `folder` directly.
    std::function<void(const QString& path, const QString& text)> zapiszStrone;
};

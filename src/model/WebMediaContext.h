#pragma once

#include <QString>

#include <functional>

// What the multimedia HTML (TZdjecie::GetWebHtml) reads of the website and
// report state that the layers above own: the display-scope dialog fills the
// picture-page template and the website folder, the website generator sets
// the places-map flag while it writes the places map page. The website flag
// and the video player snippet are program-wide globals (foundation/Globals.h).
struct WebMediaContext
{
    // The page written for each picture while the website is generated; its
    // "#ZDJECIE_NAZWA", "#ZDJECIE_OPIS" and "#ZDJECIE_PLIK" are filled in.
    QString pictureTemplate;
    // The website's target folder (ends with "/"); pages go to its "zdjecia/".
    QString websiteFolder;
    // The places map page is being written: it lies in the website's root
    // folder, so links to media and picture pages lose their "../".
    bool placesMap = false;
    // While the website generator runs, its own writer of a page (the path
    // below the website's folder, "/" between folders, and the text), so
    // the picture pages join the run's other files; unset, a page is
    // written into websiteFolder directly.
    std::function<void(const QString& path, const QString& text)> writePage;
};

extern WebMediaContext gWebMediaContext;

// The height at which reports show a picture asked at `height` pixels: lower
// when the picture's width at that height would exceed the setting
// MaksymalnaSzerokoscMiniaturek (a number of pixels; "-" sets no limit), so
// that the width is exactly that limit. The height asked for when the
// picture cannot be read.
double GetReportPhotoHeight(const QString& path, int height);

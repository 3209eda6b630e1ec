#pragma once

// A database of its own, a multimedia folder and a working folder in a
// temporary folder, the settings the media code reads put back afterwards,
// and scripted answers: what every media test starts from.

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <functional>
#include <sane/sane.h>

#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/MiniaturyUnit.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TZdjecie.h"
#include "program/ProgramFolders.h"

class QDialog;

namespace orma::test {

// SANE reads its configuration folder once, when it starts: one folder for
// the whole test program, whose dll.conf names sane-backends' "test" device
// alone (Debian ships it commented out).
inline void useTestScanner()
{
    static QTemporaryDir dir;
    static bool done = false;
    if (done)
        return;
    done = true;
    QFile f(dir.filePath(QStringLiteral("dll.conf")));
    if (f.open(QIODevice::WriteOnly))
        f.write("test\n");
    f.close();
    qputenv("SANE_CONFIG_DIR", QFile::encodeName(dir.path()));

    // The library unloads its back-ends at sane_exit, and the test back-end
    // keeps a read buffer to the end (a system library's leak): loaded here
    // once more and never unloaded, its frames are named in the leak report
    // and the sanitized build's suppression of sane's libraries applies.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&sane_init), &info) && info.dli_fname) {
        const QString backend =
            QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath() + QStringLiteral("/sane/libsane-test.so.1");
        dlopen(QFile::encodeName(backend).constData(), RTLD_NOW | RTLD_NODELETE);
    }
}

// A scripted answer that works on the dialog it answers (the window tests).
template <class Form>
orma::MessageAnswer working(std::function<void(Form&)> act)
{
    orma::MessageAnswer a;
    a.act = [act](QDialog& d) { act(static_cast<Form&>(d)); };
    return a;
}

class MediaFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_previous = gBaza;
        gBaza = &baza;
        m_pictureFolder = UstawieniaGlobalne::PictureFolder;
        m_pictureType = UstawieniaGlobalne::PictureType;
        m_publiczne = UstawieniaGlobalne::ZdjeciaPubliczne;
        m_struktura = UstawieniaGlobalne::WersjaMobilnaZachowajStruktureFolderow;
        m_dziel = UstawieniaGlobalne::WersjaMobilnaDzielPliki;
        m_kategorie = UstawieniaGlobalne::DolaczKategorie;
        m_czerwone = UstawieniaGlobalne::ShowMissingFilesInRed;
        m_work = Foldery().WorkFolder;
        m_mobilna = gWersjaMobilna;
        m_thumbs = MiniaturyUnit::Instance().Folder();
        multimedia = m_dir.path() + QStringLiteral("/Multimedia");
        zewnatrz = m_dir.path() + QStringLiteral("/Zdjecia Jana/");
        QDir().mkpath(multimedia);
        QDir().mkpath(zewnatrz);
        QDir().mkpath(m_dir.path() + QStringLiteral("/work/Temp"));
        QDir().mkpath(m_dir.path() + QStringLiteral("/thumbs"));
        UstawieniaGlobalne::PictureFolder = multimedia;
        UstawieniaGlobalne::PictureType = 0;
        UstawieniaGlobalne::ZdjeciaPubliczne = false;
        gWersjaMobilna = false;
        Foldery().WorkFolder = m_dir.path() + QStringLiteral("/work/");
        MiniaturyUnit::Instance().SetFolder(m_dir.path() + QStringLiteral("/thumbs"));
    }
    void TearDown() override
    {
        gBaza = m_previous;
        UstawieniaGlobalne::PictureFolder = m_pictureFolder;
        UstawieniaGlobalne::PictureType = m_pictureType;
        UstawieniaGlobalne::ZdjeciaPubliczne = m_publiczne;
        UstawieniaGlobalne::WersjaMobilnaZachowajStruktureFolderow = m_struktura;
        UstawieniaGlobalne::WersjaMobilnaDzielPliki = m_dziel;
        UstawieniaGlobalne::DolaczKategorie = m_kategorie;
        UstawieniaGlobalne::ShowMissingFilesInRed = m_czerwone;
        Foldery().WorkFolder = m_work;
        gWersjaMobilna = m_mobilna;
        MiniaturyUnit::Instance().SetFolder(m_thumbs);
    }

    QString temp() const { return Foldery().WorkFolder + QStringLiteral("Temp/"); }
    QString path(const QString& relative) const { return m_dir.path() + QLatin1Char('/') + relative; }

    // A picture file of the size, in the format its extension names.
    static QString picture(const QString& file, int w = 40, int h = 30, QColor colour = Qt::red)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(colour);
        // A mark in one corner tells turned and mirrored pictures apart.
        for (int y = 0; y < h / 4; ++y)
            for (int x = 0; x < w / 4; ++x)
                img.setPixelColor(x, y, Qt::blue);
        QDir().mkpath(QFileInfo(file).absolutePath());
        EXPECT_TRUE(img.save(file)) << file.toStdString();
        return file;
    }
    static QString textFile(const QString& file, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return file;
    }
    TDaneOsoby* osoba(int id, const QString& imie = QStringLiteral("Jan"),
                      const QString& nazwisko = QStringLiteral("Nowak"))
    {
        auto* o = new TDaneOsoby;
        o->Id = id;
        o->ImiePierwsze = imie;
        o->SetNazwisko(nazwisko);
        baza.AddOsoba(o);
        return o;
    }
    TZdjecie* zdjecie(int id, const QString& plik, int typ = TZdjecie::TypZdjecie)
    {
        auto* z = new TZdjecie;
        z->ID = id;
        z->Plik = plik;
        z->Nazwa = QFileInfo(plik).completeBaseName();
        z->Typ = typ;
        baza.AddZdjecie(z);
        return z;
    }

    orma::MessageScriptScope script;
    KVBaza baza;
    QString multimedia; // the multimedia folder, without a final "/"
    QString zewnatrz;   // a folder of the user's pictures outside it

private:
    QTemporaryDir m_dir;
    KVBaza* m_previous = nullptr;
    QString m_pictureFolder, m_work, m_thumbs;
    int m_pictureType = 0;
    bool m_publiczne = false, m_struktura = true, m_dziel = true, m_mobilna = false, m_kategorie = true,
         m_czerwone = true;
};

} // namespace orma::test

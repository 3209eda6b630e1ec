<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>KORVEX_APPS</name>
    <message>
        <source>Nowy projekt</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Składa księgę rodu z opisów, zdjęć i dokumentów wybranej osoby i jej rodziny.</source>
        <translation>Assembles a family book from the descriptions, photos and documents of the chosen person and their family.</translation>
    </message>
    <message>
        <source>Księga przodków</source>
        <translation>Book of ancestors</translation>
    </message>
    <message>
        <source>Składa księgę przodków wybranej osoby, pokolenie po pokoleniu.</source>
        <translation>Assembles a book of the chosen person&apos;s ancestors, generation by generation.</translation>
    </message>
    <message>
        <source>Księga potomków</source>
        <translation>Book of descendants</translation>
    </message>
    <message>
        <source>Składa księgę potomków wybranej osoby, gałąź po gałęzi.</source>
        <translation>Assembles a book of the chosen person&apos;s descendants, branch by branch.</translation>
    </message>
    <message>
        <source>Projektuje duży plakat z drzewem wybranej osoby do wydruku w drukarni.</source>
        <translation>Designs a large poster with the chosen person&apos;s tree, to be printed by a print shop.</translation>
    </message>
    <message>
        <source>Układa album zdjęć rodziny wybranej osoby z podpisami z pliku danych.</source>
        <translation>Lays out a photo album of the chosen person&apos;s family with captions from the data file.</translation>
    </message>
    <message>
        <source>Tworzy kalendarz ścienny z urodzinami, imieninami i rocznicami rodziny.</source>
        <translation>Makes a wall calendar with the family&apos;s birthdays, name days and anniversaries.</translation>
    </message>
    <message>
        <source>Rysuje wachlarzowy wykres przodków wybranej osoby.</source>
        <translation>Draws a fan chart of the chosen person&apos;s ancestors.</translation>
    </message>
    <message>
        <source>Wykaz aplikacji</source>
        <translation>List of applications</translation>
    </message>
</context>
<context>
    <name>TFormEdycjaNarzedzia</name>
    <message>
        <source>Edycja</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
</context>
<context>
    <name>TFormKonfiguratorNarzedzi</name>
    <message>
        <source>Konfigurator narzędzi</source>
        <translation>Tools configurator</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Dodaj ...</source>
        <translation>Add ...</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Przesuń w górę</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Przesuń w dół</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormSlownikDrzew</name>
    <message>
        <source>&amp;Plik</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Nowy plik ...</source>
        <translation>New file ...</translation>
    </message>
    <message>
        <source>Otwórz ...</source>
        <translation>Open ...</translation>
    </message>
    <message>
        <source>Szukaj plików programu Ormadel ...</source>
        <translation>Find Ormadel files ...</translation>
    </message>
    <message>
        <source>Ostatnio używane pliki</source>
        <translation>Recently used files</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zapisz jako ...</source>
        <translation>Save as ...</translation>
    </message>
    <message>
        <source>Częściowa kopia danych (tylko plik danych) - Lokalna (na dysku)</source>
        <translation>Partial data backup (data file only) - Local (on disk)</translation>
    </message>
    <message>
        <source>Pełna kopia danych - Lokalna (na dysku)...</source>
        <translation>Full data backup - Local (on disk)...</translation>
    </message>
    <message>
        <source>Pełna kopia danych - Online ...</source>
        <translation>Full data backup - Online ...</translation>
    </message>
    <message>
        <source>Wczytaj plik danych z kopii Online ...</source>
        <translation>Load the data file from the Online backup ...</translation>
    </message>
    <message>
        <source>Wczytaj multimedia z kopii Online ...</source>
        <translation>Load the multimedia from the Online backup ...</translation>
    </message>
    <message>
        <source>Importuj brakujące multimedia z kopii Online ...</source>
        <translation>Import the missing multimedia from the Online backup ...</translation>
    </message>
    <message>
        <source>Eksportuj dane</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>do pliku GEDCOM (*.ged) ... </source>
        <translation>to a GEDCOM file (*.ged) ... </translation>
    </message>
    <message>
        <source>Importuj dane</source>
        <translation>Import data</translation>
    </message>
    <message>
        <source>z pliku GEDCOM (*.ged) ...</source>
        <translation>from a GEDCOM file (*.ged) ...</translation>
    </message>
    <message>
        <source>Wczytaj</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>dane z wersji stacjonarnej (dane + multimedia)</source>
        <translation>data from the desktop edition (data + multimedia)</translation>
    </message>
    <message>
        <source>Z&amp;amknij</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Edycja</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Dodaj do kategorii</source>
        <translation>Add to category</translation>
    </message>
    <message>
        <source>Zamień ...</source>
        <translation>Replace ...</translation>
    </message>
    <message>
        <source>Wypełnij pole identyfikator</source>
        <translation>Fill in the identifier field</translation>
    </message>
    <message>
        <source>Wypełnij pole Status wartościami /panna, kawaler/ lub wdowa, wdowiec</source>
        <translation>Fill in the Status field with the values /spinster, bachelor/ or widow, widower</translation>
    </message>
    <message>
        <source>Ustaw opcję Przypominaj o rocznicach dla wszystkich osób z  listy</source>
        <translation>Turn on the option Remind of anniversaries for all persons of the list</translation>
    </message>
    <message>
        <source>Usuń opcję Przypominaj o rocznicach dla wszystkich osób z  listy</source>
        <translation>Turn off the option Remind of anniversaries for all persons of the list</translation>
    </message>
    <message>
        <source>Usuń wszystkie odwołania do wybranego miejsca ...</source>
        <translation>Remove all references to the chosen place ...</translation>
    </message>
    <message>
        <source>&amp;Narzędzia</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Ustawienia programu ...</source>
        <translation>Program settings ...</translation>
    </message>
    <message>
        <source>Weryfikacja danych ...</source>
        <translation>Data verification ...</translation>
    </message>
    <message>
        <source>Sprawdź i napraw wewnętrzną stukturę bazy danych</source>
        <translation>Check and repair the internal structure of the database</translation>
    </message>
    <message>
        <source>Lista zadań do wykonania ...</source>
        <translation>To-do list ...</translation>
    </message>
    <message>
        <source>Kronika rodzinna ...</source>
        <translation>Family chronicle ...</translation>
    </message>
    <message>
        <source>Serwis WWW ...</source>
        <translation>Website ...</translation>
    </message>
    <message>
        <source>Dozodizadevu RU ...</source>
        <translation>Dozodizadevu RU ...</translation>
    </message>
    <message>
        <source>Aktualizacja łączy do plików multimedialnych ...</source>
        <translation>Update the links to multimedia files ...</translation>
    </message>
    <message>
        <source>Pokaż folder zawierający miniaturki zdjęć</source>
        <translation>Show the folder holding the photo thumbnails</translation>
    </message>
    <message>
        <source>Tablica znaków UNICODE ...</source>
        <translation>UNICODE character table ...</translation>
    </message>
    <message>
        <source>Twoje narzędzia</source>
        <translation>Your tools</translation>
    </message>
    <message>
        <source>Konfiguruj narzędzia ...</source>
        <translation>Configure tools ...</translation>
    </message>
    <message>
        <source>Kalendarz rocznic</source>
        <translation>Anniversary calendar</translation>
    </message>
    <message>
        <source>Kalendarz rocznic - konfiguracja ...</source>
        <translation>Anniversary calendar - configuration ...</translation>
    </message>
    <message>
        <source>Konfiguruj kalendarz ...</source>
        <translation>Configure the calendar ...</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>Portal</translation>
    </message>
    <message>
        <source>Załóż konto w portalu ...</source>
        <translation>Create an account on the portal ...</translation>
    </message>
    <message>
        <source>Pomo&amp;c</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Filmy instruktażowe</source>
        <translation>Tutorial videos</translation>
    </message>
    <message>
        <source>Pomoc On-line</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>Ćwiczenie - wprowadzanie danych</source>
        <translation>Exercise - entering data</translation>
    </message>
    <message>
        <source>Jak wczytać dane z programu Ormadel 7, 6, 5, 4 ?</source>
        <translation>How to load the data of Ormadel 7, 6, 5, 4 ?</translation>
    </message>
    <message>
        <source>Informacja o aktualnej wersji programu</source>
        <translation>About the current version of the program</translation>
    </message>
    <message>
        <source>Sprawdź, czy jest nowa wersja programu</source>
        <translation>Check for a new version of the program</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Pulpit</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Osoby</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>Związki</source>
        <translation>Unions</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Drzewa</source>
        <translation>Trees</translation>
    </message>
    <message>
        <source>Zdjęcia grupowe</source>
        <translation>Group photos</translation>
    </message>
    <message>
        <source>Źródła / Odwołania</source>
        <translation>Sources / Citations</translation>
    </message>
    <message>
        <source>Kalendarz</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Monografie</source>
        <translation>Monographs</translation>
    </message>
    <message>
        <source>Karty grobów</source>
        <translation>Grave cards</translation>
    </message>
    <message>
        <source>Miejsca</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Ormadel|*.kv;*kv8|Ormadel wersja 1.x|*.kv8</source>
        <translation>Ormadel|*.kv;*kv8|Ormadel version 1.x|*.kv8</translation>
    </message>
    <message>
        <source>Plik z poprzedniej wersji programu.

Program utworzy kopię pliku z danymi.

Nowy plik będzie miał rozszerzenie [.kv] zamiast [.kv8].</source>
        <translation>A file from a previous version of the program.

The program will make a copy of the data file.

The new file will have the extension [.kv] instead of [.kv8].</translation>
    </message>
    <message>
        <source>Nie można zmienić rozszerzenia pliku. Plik z takim rozszerzeniem już został utworzony.</source>
        <translation>Cannot change the file&apos;s extension. A file with that extension has already been created.</translation>
    </message>
    <message>
        <source>Plik z danymi programu Ormadel</source>
        <translation>Ormadel data file</translation>
    </message>
    <message>
        <source>Plik [%1] istnieje. Zostanie otwarty!</source>
        <translation>The file [%1] exists. It will be opened!</translation>
    </message>
    <message>
        <source>Dane nie zostały zapisane. Program nie zostanie zamknięty.</source>
        <translation>The data has not been saved. The program will not be closed.</translation>
    </message>
</context>
<context>
    <name>TSelectFunkcja</name>
    <message>
        <source>Plik danych</source>
        <translation>Data file</translation>
    </message>
    <message>
        <source>Utwórz domyślny folder do przechowywania danych [Moje dokumenty\Genealogia]</source>
        <translation>Create the default folder for the data [My Documents\Genealogia]</translation>
    </message>
    <message>
        <source>Wskaż własny folder oraz podaj własną nazwę pliku do przechowywania danych</source>
        <translation>Choose your own folder and give your own name to the data file</translation>
    </message>
    <message>
        <source>Otwórz istniejący już plik z danymi genealogicznymi</source>
        <translation>Open an existing file with genealogical data</translation>
    </message>
    <message>
        <source>Wybierz z listy ostatnio używanych plików z danymi genealogicznymi</source>
        <translation>Choose from the list of recently used files with genealogical data</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zakończ program</source>
        <translation>Exit the program</translation>
    </message>
</context>
</TS>

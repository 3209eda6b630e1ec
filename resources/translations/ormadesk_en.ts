<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>AnswerDialog</name>
    <message>
        <source>Ostrzeżenie</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>Backuonlineapi</name>
    <message>
        <source>Błąd połączenia z serwerem!</source>
        <translation>Cannot connect to the server!</translation>
    </message>
    <message>
        <source>Błąd połączenia z serwerem! Spróbuj ponownie.</source>
        <translation>Cannot connect to the server! Please try again.</translation>
    </message>
    <message>
        <source>Wewnętrzny błąd serwera!</source>
        <translation>Internal server error!</translation>
    </message>
    <message>
        <source>Niepoprawne hasło!</source>
        <translation>Wrong password!</translation>
    </message>
    <message>
        <source>Plik kopii jest uszkodzony.</source>
        <translation>The copy&apos;s file is damaged.</translation>
    </message>
    <message>
        <source>Operacja została przerwana.</source>
        <translation>The operation was stopped.</translation>
    </message>
    <message>
        <source>Plik nie został pobrany: Kod błędu: </source>
        <translation>The file was not downloaded: error code: </translation>
    </message>
    <message>
        <source>Nie można pobrać pliku z serwera!</source>
        <translation>Cannot download the file from the server!</translation>
    </message>
    <message>
        <source>Plik został pobrany</source>
        <translation>The file has been downloaded</translation>
    </message>
    <message>
        <source>Plik został pobrany ale nie można było go zapisać jako: </source>
        <translation>The file was downloaded but could not be saved as: </translation>
    </message>
    <message>
        <source>Plik został pobrany do folderu na pliki multimedialne jako: </source>
        <translation>The file was downloaded into the multimedia folder as: </translation>
    </message>
    <message>
        <source>Plik nie został pobrany. Zbyt wiele różnych plików o takiej samej nazwie w folderze: </source>
        <translation>The file was not downloaded. Too many different files of the same name in the folder: </translation>
    </message>
    <message>
        <source>Plik już jest na serwerze!</source>
        <translation>The file is already on the server!</translation>
    </message>
    <message>
        <source>Nie można zaszyfrować pliku!</source>
        <translation>Cannot encrypt the file!</translation>
    </message>
</context>
<context>
    <name>ChildrenModel</name>
    <message>
        <source>LP</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>ID/Ident.</source>
        <translation>ID/Ident.</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Płeć</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Wiek</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Data ur.</source>
        <translation>Birth date</translation>
    </message>
    <message>
        <source>Miejsce ur.</source>
        <translation>Birth place</translation>
    </message>
    <message>
        <source>Data zg.</source>
        <translation>Death date</translation>
    </message>
    <message>
        <source>Miejsce zg.</source>
        <translation>Death place</translation>
    </message>
    <message>
        <source>Msc. zam. / Msc. poch.</source>
        <translation>Residence / Burial place</translation>
    </message>
    <message>
        <source>Przyrostek</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>Miejsce zam. / Miejsce zgonu</source>
        <translation>Residence / Death place</translation>
    </message>
</context>
<context>
    <name>CoordinatesPart</name>
    <message>
        <source>Wklej z...</source>
        <translation>Paste from...</translation>
    </message>
    <message>
        <source>formatu: N 52° 11&apos; 12&apos;&apos; N 52° 11&apos; 12&apos;&apos;</source>
        <translation>format: N 52° 11&apos; 12&apos;&apos; N 52° 11&apos; 12&apos;&apos;</translation>
    </message>
    <message>
        <source>formatu np. 54.88, 23.23</source>
        <translation>format e.g. 54.88, 23.23</translation>
    </message>
    <message>
        <source>Pokaż na mapie</source>
        <translation>Show on the map</translation>
    </message>
</context>
<context>
    <name>DateNames</name>
    <message>
        <source>stycznia</source>
        <comment>month in a date</comment>
        <translation>January</translation>
    </message>
    <message>
        <source>lutego</source>
        <comment>month in a date</comment>
        <translation>February</translation>
    </message>
    <message>
        <source>marca</source>
        <comment>month in a date</comment>
        <translation>March</translation>
    </message>
    <message>
        <source>kwietnia</source>
        <comment>month in a date</comment>
        <translation>April</translation>
    </message>
    <message>
        <source>maja</source>
        <comment>month in a date</comment>
        <translation>May</translation>
    </message>
    <message>
        <source>czerwca</source>
        <comment>month in a date</comment>
        <translation>June</translation>
    </message>
    <message>
        <source>lipca</source>
        <comment>month in a date</comment>
        <translation>July</translation>
    </message>
    <message>
        <source>sierpnia</source>
        <comment>month in a date</comment>
        <translation>August</translation>
    </message>
    <message>
        <source>września</source>
        <comment>month in a date</comment>
        <translation>September</translation>
    </message>
    <message>
        <source>października</source>
        <comment>month in a date</comment>
        <translation>October</translation>
    </message>
    <message>
        <source>listopada</source>
        <comment>month in a date</comment>
        <translation>November</translation>
    </message>
    <message>
        <source>grudnia</source>
        <comment>month in a date</comment>
        <translation>December</translation>
    </message>
    <message>
        <source>styczeń</source>
        <comment>month on its own</comment>
        <translation>January</translation>
    </message>
    <message>
        <source>luty</source>
        <comment>month on its own</comment>
        <translation>February</translation>
    </message>
    <message>
        <source>marzec</source>
        <comment>month on its own</comment>
        <translation>March</translation>
    </message>
    <message>
        <source>kwiecień</source>
        <comment>month on its own</comment>
        <translation>April</translation>
    </message>
    <message>
        <source>maj</source>
        <comment>month on its own</comment>
        <translation>May</translation>
    </message>
    <message>
        <source>czerwiec</source>
        <comment>month on its own</comment>
        <translation>June</translation>
    </message>
    <message>
        <source>lipiec</source>
        <comment>month on its own</comment>
        <translation>July</translation>
    </message>
    <message>
        <source>sierpień</source>
        <comment>month on its own</comment>
        <translation>August</translation>
    </message>
    <message>
        <source>wrzesień</source>
        <comment>month on its own</comment>
        <translation>September</translation>
    </message>
    <message>
        <source>październik</source>
        <comment>month on its own</comment>
        <translation>October</translation>
    </message>
    <message>
        <source>listopad</source>
        <comment>month on its own</comment>
        <translation>November</translation>
    </message>
    <message>
        <source>grudzień</source>
        <comment>month on its own</comment>
        <translation>December</translation>
    </message>
    <message>
        <source>sty</source>
        <comment>short month</comment>
        <translation>Jan</translation>
    </message>
    <message>
        <source>lut</source>
        <comment>short month</comment>
        <translation>Feb</translation>
    </message>
    <message>
        <source>mar</source>
        <comment>short month</comment>
        <translation>Mar</translation>
    </message>
    <message>
        <source>kwi</source>
        <comment>short month</comment>
        <translation>Apr</translation>
    </message>
    <message>
        <source>maj</source>
        <comment>short month</comment>
        <translation>May</translation>
    </message>
    <message>
        <source>cze</source>
        <comment>short month</comment>
        <translation>Jun</translation>
    </message>
    <message>
        <source>lip</source>
        <comment>short month</comment>
        <translation>Jul</translation>
    </message>
    <message>
        <source>sie</source>
        <comment>short month</comment>
        <translation>Aug</translation>
    </message>
    <message>
        <source>wrz</source>
        <comment>short month</comment>
        <translation>Sep</translation>
    </message>
    <message>
        <source>paź</source>
        <comment>short month</comment>
        <translation>Oct</translation>
    </message>
    <message>
        <source>lis</source>
        <comment>short month</comment>
        <translation>Nov</translation>
    </message>
    <message>
        <source>gru</source>
        <comment>short month</comment>
        <translation>Dec</translation>
    </message>
    <message>
        <source>poniedziałek</source>
        <comment>weekday</comment>
        <translation>Monday</translation>
    </message>
    <message>
        <source>wtorek</source>
        <comment>weekday</comment>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>środa</source>
        <comment>weekday</comment>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>czwartek</source>
        <comment>weekday</comment>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>piątek</source>
        <comment>weekday</comment>
        <translation>Friday</translation>
    </message>
    <message>
        <source>sobota</source>
        <comment>weekday</comment>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>niedziela</source>
        <comment>weekday</comment>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>pon.</source>
        <comment>short weekday</comment>
        <translation>Mon</translation>
    </message>
    <message>
        <source>wt.</source>
        <comment>short weekday</comment>
        <translation>Tue</translation>
    </message>
    <message>
        <source>śr.</source>
        <comment>short weekday</comment>
        <translation>Wed</translation>
    </message>
    <message>
        <source>czw.</source>
        <comment>short weekday</comment>
        <translation>Thu</translation>
    </message>
    <message>
        <source>pt.</source>
        <comment>short weekday</comment>
        <translation>Fri</translation>
    </message>
    <message>
        <source>sob.</source>
        <comment>short weekday</comment>
        <translation>Sat</translation>
    </message>
    <message>
        <source>niedz.</source>
        <comment>short weekday</comment>
        <translation>Sun</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>Format daty: dd-mm-rrrr, mm-rrrr, rrrr</source>
        <translation>Date format: dd-mm-yyyy, mm-yyyy, yyyy</translation>
    </message>
    <message>
        <source>Wybierz zdjęcie</source>
        <translation>Choose a picture</translation>
    </message>
    <message>
        <source>Zdjęcia (*.jpg *.jpeg *.png *.gif *.bmp *.jfif)</source>
        <translation>Pictures (*.jpg *.jpeg *.png *.gif *.bmp *.jfif)</translation>
    </message>
</context>
<context>
    <name>DirectionMenu</name>
    <message>
        <source>W górę</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>W dół</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>W lewo</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>W prawo</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>z lewej</source>
        <translation>on the left</translation>
    </message>
    <message>
        <source>na  środku</source>
        <translation>in the  middle</translation>
    </message>
    <message>
        <source>z prawej</source>
        <translation>on the right</translation>
    </message>
    <message>
        <source>na górze</source>
        <translation>at the top</translation>
    </message>
    <message>
        <source>na środku</source>
        <translation>in the middle</translation>
    </message>
    <message>
        <source>na dole</source>
        <translation>at the bottom</translation>
    </message>
</context>
<context>
    <name>DrzewoDoPdf</name>
    <message>
        <source>Nie można zapisać pliku: %1</source>
        <translation>Cannot save the file: %1</translation>
    </message>
</context>
<context>
    <name>EksportWidoku</name>
    <message>
        <source>Nie można zapisać pliku: %1</source>
        <translation>Cannot save the file: %1</translation>
    </message>
    <message>
        <source>Brak pliku szablonu: %1</source>
        <translation>The template file is missing: %1</translation>
    </message>
</context>
<context>
    <name>EventsRowsModel</name>
    <message>
        <source>LP</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Prywatne</source>
        <translation>Private</translation>
    </message>
</context>
<context>
    <name>FilterPresets</name>
    <message>
        <source>Ustawienia filtrowania: </source>
        <translation>Filter settings: </translation>
    </message>
    <message>
        <source>Nie można zapisać pliku: %1</source>
        <translation>Cannot save the file: %1</translation>
    </message>
</context>
<context>
    <name>FormularzPokrewienstwa</name>
    <message>
        <source>Raport rodzice chrzestni</source>
        <translation>Godparents report</translation>
    </message>
    <message>
        <source>Raport lista komentarzy</source>
        <translation>Comments list report</translation>
    </message>
    <message>
        <source>Pokrewieństwo</source>
        <translation>Kinship</translation>
    </message>
    <message>
        <source>Brak przypisanych komentarzy do wybranych obiektów</source>
        <translation>No comments are assigned to the chosen objects</translation>
    </message>
</context>
<context>
    <name>GedcomImport</name>
    <message>
        <source>Plik nie jest plikiem GEDCOM: </source>
        <translation>The file is not a GEDCOM file: </translation>
    </message>
    <message>
        <source>Wartości pominięte przy imporcie: %1</source>
        <translation>Values not taken by the import: %1</translation>
    </message>
    <message>
        <source>Lista pominiętych wartości (numer wiersza, znacznik, wartość) została zapisana w pliku: %1</source>
        <translation>The list of values not taken (line number, tag, value) was written to the file: %1</translation>
    </message>
    <message>
        <source>Nie można zapisać listy pominiętych wartości w pliku: %1</source>
        <translation>Cannot write the list of values not taken to the file: %1</translation>
    </message>
    <message>
        <source>Daty wczytane tylko w części (np. podwójny rok jako późniejszy): %1</source>
        <translation>Dates read only in part (a dual year as the later year, for example): %1</translation>
    </message>
    <message>
        <source>Lista pominiętych wartości (numer wiersza, znacznik, wartość, a przy datach wczytanych w części także data wczytana) została zapisana w pliku: %1</source>
        <translation>The list of values not taken (line number, tag, value, and for dates read in part also the date read) was written to the file: %1</translation>
    </message>
</context>
<context>
    <name>GroupPhotoEditing</name>
    <message>
        <source>Nie udało się obrócić zdjęcia: %1</source>
        <translation>The photo could not be turned: %1</translation>
    </message>
</context>
<context>
    <name>GroupPhotoOutput</name>
    <message>
        <source>Pliki HTML (*.html)</source>
        <translation>HTML files (*.html)</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku: %1</source>
        <translation>Cannot save the file: %1</translation>
    </message>
    <message>
        <source>Nie można odczytać szablonu strony: %1</source>
        <translation>Cannot read the page template: %1</translation>
    </message>
</context>
<context>
    <name>Http_manager</name>
    <message>
        <source>Błąd połączenia z serwerem!</source>
        <translation>Cannot connect to the server!</translation>
    </message>
    <message>
        <source>Nie można wczytać pliku!</source>
        <translation>Cannot read the file!</translation>
    </message>
</context>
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
    <name>KVDrzewo</name>
    <message>
        <source>Tworzenie drzewa</source>
        <translation>Creating the tree</translation>
    </message>
    <message>
        <source>Brak danych osoby o ID: </source>
        <translation>No data of the person with ID: </translation>
    </message>
    <message>
        <source>Osoba o ID: [</source>
        <translation>The person with ID: [</translation>
    </message>
    <message>
        <source>] nie ma powiązań z innymi osobami!</source>
        <translation>] has no relations with other persons!</translation>
    </message>
    <message>
        <source>] nie ma przodków!</source>
        <translation>] has no ancestors!</translation>
    </message>
    <message>
        <source>] nie ma potomków!</source>
        <translation>] has no descendants!</translation>
    </message>
    <message>
        <source>Dodawanie do drzewa rodziny o ID: </source>
        <translation>Adding to the tree the family with ID: </translation>
    </message>
    <message>
        <source>Nie można zapisać pliku grafu: %1</source>
        <translation>Cannot save the graph file: %1</translation>
    </message>
    <message>
        <source>Tworzenie pliku PDF</source>
        <translation>Creating the PDF file</translation>
    </message>
    <message>
        <source>Wstawianie do pliku PDF [Relacje]:</source>
        <translation>Inserting into the PDF file [Relations]:</translation>
    </message>
    <message>
        <source>Wstawianie do pliku PDF [Osoby]</source>
        <translation>Inserting into the PDF file [Persons]</translation>
    </message>
    <message>
        <source>Wstawianie do pliku PDF [Rodziny]</source>
        <translation>Inserting into the PDF file [Families]</translation>
    </message>
    <message>
        <source>Układanie drzewa programem Graphviz dot</source>
        <translation>Laying out the tree with the Graphviz dot program</translation>
    </message>
    <message>
        <source>Program Graphviz dot nie ukończył układania drzewa w ciągu %1 s i został przerwany.</source>
        <translation>The Graphviz dot program did not finish laying out the tree within %1 s and was stopped.</translation>
    </message>
    <message>
        <source>Program Graphviz dot zakończył pracę z błędem (kod %1).</source>
        <translation>The Graphviz dot program ended with an error (code %1).</translation>
    </message>
    <message>
        <source>Nie można odczytać wyniku programu Graphviz dot: %1</source>
        <translation>Cannot read the result of the Graphviz dot program: %1</translation>
    </message>
    <message>
        <source>Wynik programu Graphviz dot jest uszkodzony: %1</source>
        <translation>The result of the Graphviz dot program is damaged: %1</translation>
    </message>
    <message>
        <source>Nie znaleziono programu Graphviz dot: %1</source>
        <translation>The Graphviz dot program was not found: %1</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu tymczasowego dla programu Graphviz dot: %1</source>
        <translation>Cannot create a temporary folder for the Graphviz dot program: %1</translation>
    </message>
    <message>
        <source>Układanie drzewa</source>
        <translation>Laying out the tree</translation>
    </message>
    <message>
        <source>Brak miejsca na wstawienie zdjęcia na stronie tytułowej. Prawdopodobnie podano zbyt duży opis.

Zmniejsz opis lub zwiększ margines górny i/lub dolny strony.</source>
        <translation>There is no room for the picture on the title page. The description is probably too long.

Shorten the description or enlarge the top and/or bottom page margin.</translation>
    </message>
    <message>
        <source>Nie można uruchomić programu Graphviz dot: %1
%2</source>
        <translation>Cannot start the Graphviz dot program: %1
%2</translation>
    </message>
</context>
<context>
    <name>Kronika</name>
    <message>
        <source>Błąd podczas generowania pliku PDF: </source>
        <translation>Error while generating the PDF file: </translation>
    </message>
    <message>
        <source>Nie można skopiować pliku do folderu: </source>
        <translation>The file cannot be copied to the folder: </translation>
    </message>
    <message>
        <source>Od autora</source>
        <translation>From the author</translation>
    </message>
    <message>
        <source>Wstęp</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Historia rodziny</source>
        <translation>Family history</translation>
    </message>
    <message>
        <source>Wstęp do wykazu osób</source>
        <translation>Introduction to the list of persons</translation>
    </message>
    <message>
        <source>Wykaz osób</source>
        <translation>List of persons</translation>
    </message>
    <message>
        <source>Wstęp do wykazu związków</source>
        <translation>Introduction to the list of unions</translation>
    </message>
    <message>
        <source>Wykaz związków</source>
        <translation>List of unions</translation>
    </message>
    <message>
        <source>Monografie</source>
        <translation>Monographs</translation>
    </message>
    <message>
        <source>Zdjęcia grupowe</source>
        <translation>Group photos</translation>
    </message>
    <message>
        <source>Karty grobów</source>
        <translation>Grave cards</translation>
    </message>
    <message>
        <source>Źródła</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>Alfabetyczny indeks osób</source>
        <translation>Alphabetical index of persons</translation>
    </message>
    <message>
        <source>Załączniki</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <source>Zakończenie</source>
        <translation>Ending</translation>
    </message>
    <message>
        <source>Kronika nie została utworzona: %1.
Plik: %2
Poprzednia kronika nie została zmieniona.</source>
        <translation>The chronicle was not made: %1.
File: %2
The previous chronicle was left as it was.</translation>
    </message>
    <message>
        <source>wczytywanie kopii danych ...</source>
        <translation>loading a copy of the data ...</translation>
    </message>
    <message>
        <source>wczytywanie kopii danych</source>
        <translation>loading a copy of the data</translation>
    </message>
    <message>
        <source>Przerwano generowanie kroniki</source>
        <translation>The chronicle was not generated</translation>
    </message>
    <message>
        <source>usuwanie danych zgodnie z filtrem ...</source>
        <translation>removing data as the filter says ...</translation>
    </message>
    <message>
        <source>usuwanie danych zgodnie z filtrem</source>
        <translation>removing data as the filter says</translation>
    </message>
    <message>
        <source>zapis części kroniki</source>
        <translation>writing a part of the chronicle</translation>
    </message>
    <message>
        <source>Nie można wczytać pliku: </source>
        <translation>The file cannot be read: </translation>
    </message>
    <message>
        <source>generowanie: </source>
        <translation>generating: </translation>
    </message>
    <message>
        <source>generowanie: Strona tytułowa...</source>
        <translation>generating: Title page...</translation>
    </message>
    <message>
        <source>generowanie: Spis treści...</source>
        <translation>generating: Contents...</translation>
    </message>
    <message>
        <source>Spis treści</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>generowanie: Od autora...</source>
        <translation>generating: From the author...</translation>
    </message>
    <message>
        <source>generowanie: Wstęp...</source>
        <translation>generating: Introduction...</translation>
    </message>
    <message>
        <source>indeks historii rodziny...</source>
        <translation>family history index...</translation>
    </message>
    <message>
        <source>generowanie: Historia rodziny...</source>
        <translation>generating: Family history...</translation>
    </message>
    <message>
        <source>generowanie: Wstęp do listy osób...</source>
        <translation>generating: Introduction to the list of persons...</translation>
    </message>
    <message>
        <source>Osoby</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>generowanie: Dane osób...  {ID :</source>
        <translation>generating: Persons...  {ID :</translation>
    </message>
    <message>
        <source>generowanie: Wstęp do listy związków...</source>
        <translation>generating: Introduction to the list of unions...</translation>
    </message>
    <message>
        <source>Związki</source>
        <translation>Unions</translation>
    </message>
    <message>
        <source>generowanie: Dane związków... {ID :</source>
        <translation>generating: Unions... {ID :</translation>
    </message>
    <message>
        <source>Monografie dotyczące zdarzeń z historii rodziny</source>
        <translation>Monographs of family-history events</translation>
    </message>
    <message>
        <source>Monografie dotyczące osób</source>
        <translation>Monographs of persons</translation>
    </message>
    <message>
        <source>Monografie dotyczące związków</source>
        <translation>Monographs of unions</translation>
    </message>
    <message>
        <source>Monografie dotyczące widoków drzew</source>
        <translation>Monographs of tree views</translation>
    </message>
    <message>
        <source>Monografie dotyczące miejsc</source>
        <translation>Monographs of places</translation>
    </message>
    <message>
        <source>indeks monografii...</source>
        <translation>monographs index...</translation>
    </message>
    <message>
        <source>generowanie: Monografia...</source>
        <translation>generating: Monograph...</translation>
    </message>
    <message>
        <source>indeks zdjęć grupowych...</source>
        <translation>group photos index...</translation>
    </message>
    <message>
        <source>indeks kart grobów...</source>
        <translation>grave cards index...</translation>
    </message>
    <message>
        <source>generowanie: Karta grobu...</source>
        <translation>generating: Grave card...</translation>
    </message>
    <message>
        <source>indeks źródeł...</source>
        <translation>sources index...</translation>
    </message>
    <message>
        <source>generowanie: Źródła...</source>
        <translation>generating: Sources...</translation>
    </message>
    <message>
        <source>generowanie: Indeks osób...</source>
        <translation>generating: Index of persons...</translation>
    </message>
    <message>
        <source>Indeks osób</source>
        <translation>Index of persons</translation>
    </message>
    <message>
        <source>generowanie: Załączniki...</source>
        <translation>generating: Attachments...</translation>
    </message>
    <message>
        <source>generowanie: Zakończenie...</source>
        <translation>generating: Ending...</translation>
    </message>
    <message>
        <source>Zakończono. (</source>
        <translation>Finished. (</translation>
    </message>
    <message>
        <source>Operacja została przerwana!</source>
        <translation>The operation was stopped!</translation>
    </message>
    <message>
        <source>Nie wybrano żadnego rozdziału!</source>
        <translation>No chapter was chosen!</translation>
    </message>
    <message>
        <source>Nie wybrano rozdziałów do kroniki</source>
        <translation>No chapters were chosen for the chronicle</translation>
    </message>
    <message>
        <source>żadna część kroniki nie została dołączona</source>
        <translation>no part of the chronicle could be appended</translation>
    </message>
    <message>
        <source>łączenie części kroniki ...</source>
        <translation>joining the parts of the chronicle ...</translation>
    </message>
    <message>
        <source>zapis kroniki</source>
        <translation>writing the chronicle</translation>
    </message>
    <message>
        <source>łączenie części kroniki</source>
        <translation>joining the parts of the chronicle</translation>
    </message>
    <message>
        <source>Dodawanie tła do stron kroniki</source>
        <translation>Adding the background to the chronicle&apos;s pages</translation>
    </message>
    <message>
        <source>Wystąpił problem z dodawanie tła do stron kroniki!</source>
        <translation>There was a problem adding the background to the chronicle&apos;s pages!</translation>
    </message>
</context>
<context>
    <name>KronikaIndeks</name>
    <message>
        <source>Załączniki</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <source>Spis treści</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Zdjęcia grupowe</source>
        <translation>Group photos</translation>
    </message>
    <message>
        <source>Historia rodziny</source>
        <translation>Family history</translation>
    </message>
    <message>
        <source>Indeks monografii</source>
        <translation>Index of monographs</translation>
    </message>
    <message>
        <source>Indeks kart grobów</source>
        <translation>Index of grave cards</translation>
    </message>
    <message>
        <source>Indeks żródeł</source>
        <translation>Index of sources</translation>
    </message>
    <message>
        <source>Alfabetyczny indeks osób</source>
        <translation>Alphabetical index of persons</translation>
    </message>
</context>
<context>
    <name>ListaOsobModel</name>
    <message>
        <source>LP</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>ID/Ident.</source>
        <translation>ID/Ident.</translation>
    </message>
    <message>
        <source>Numer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Opis osoby</source>
        <translation>Person description</translation>
    </message>
    <message>
        <source>Płeć</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Birth date</translation>
    </message>
    <message>
        <source>Miejsce ur.</source>
        <translation>Birth place</translation>
    </message>
    <message>
        <source>Data zgonu</source>
        <translation>Death date</translation>
    </message>
    <message>
        <source>Miejsce zg.</source>
        <translation>Death place</translation>
    </message>
    <message>
        <source>Tytuł</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Linia %1</source>
        <translation>Line %1</translation>
    </message>
</context>
<context>
    <name>MediaFiles</name>
    <message>
        <source>Z folderu %1 zostaną usunięte pliki (%2):

</source>
        <translation>These files will be deleted from the folder %1 (%2):

</translation>
    </message>
    <message>
        <source>... i %1 innych
</source>
        <translation>... and %1 more
</translation>
    </message>
    <message>
        <source>
Czy usunąć te pliki?</source>
        <translation>
Delete these files?</translation>
    </message>
</context>
<context>
    <name>MessageWindows</name>
    <message>
        <source>Przerwij</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Ostrzeżenie</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Uwaga</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>MonographCommands</name>
    <message>
        <source>Czy chcesz usunąć zbędne pliki monografii?</source>
        <translation>Do you want to delete the unneeded monograph files?</translation>
    </message>
</context>
<context>
    <name>Ormaweb</name>
    <message>
        <source>Nie można zapisać pliku %1</source>
        <translation>Cannot save the file %1</translation>
    </message>
</context>
<context>
    <name>PickerRowsModel</name>
    <message>
        <source>LP</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Typ miejsca</source>
        <translation>Place type</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Fi</source>
        <translation>Lat</translation>
    </message>
    <message>
        <source>La</source>
        <translation>Lon</translation>
    </message>
</context>
<context>
    <name>PlacesMap</name>
    <message>
        <source>Nie można zapisać pliku: </source>
        <translation>The file cannot be saved: </translation>
    </message>
</context>
<context>
    <name>PlacesMapPage</name>
    <message>
        <source>Mapa wymaga połączenia z internetem. Lista miejsc działa bez niego.</source>
        <translation>The map needs an internet connection. The list of places works without it.</translation>
    </message>
</context>
<context>
    <name>Pokrewienstwo</name>
    <message>
        <source>Linia wstępna</source>
        <translation>Ascending line</translation>
    </message>
    <message>
        <source>Linia zstępna</source>
        <translation>Descending line</translation>
    </message>
</context>
<context>
    <name>PreviewBrowser</name>
    <message>
        <source>brak pliku %1</source>
        <translation>the file %1 is missing</translation>
    </message>
    <message>
        <source>plik %1 nie pochodzi z tej wersji programu</source>
        <translation>the file %1 is not from this version of the program</translation>
    </message>
    <message>
        <source>Nie można pokazać strony: nie wczytano przeglądarki (%1).</source>
        <translation>The page cannot be shown: the browser could not be loaded (%1).</translation>
    </message>
    <message>
        <source>widok nie powstał</source>
        <translation>its view could not be made</translation>
    </message>
</context>
<context>
    <name>RaportListaOsob</name>
    <message>
        <source>Nie można zapisać pliku: %1</source>
        <translation>Cannot save the file: %1</translation>
    </message>
</context>
<context>
    <name>RaportListaZwiazkow</name>
    <message>
        <source>Średni czas trwania związku</source>
        <translation>Average duration of a union</translation>
    </message>
    <message>
        <source>Minimalny czas trwania związku</source>
        <translation>Shortest duration of a union</translation>
    </message>
    <message>
        <source>Maksymalny czas trwania związku</source>
        <translation>Longest duration of a union</translation>
    </message>
    <message>
        <source>Średni wiek mężczyzny</source>
        <translation>Average age of the man</translation>
    </message>
    <message>
        <source>Minimalny wiek mężczyzny</source>
        <translation>Lowest age of the man</translation>
    </message>
    <message>
        <source>Maksymalny wiek mężczyzny</source>
        <translation>Highest age of the man</translation>
    </message>
    <message>
        <source>Średni wiek kobiety</source>
        <translation>Average age of the woman</translation>
    </message>
    <message>
        <source>Minimalny wiek kobiety</source>
        <translation>Lowest age of the woman</translation>
    </message>
    <message>
        <source>Maksymalny wiek kobiety</source>
        <translation>Highest age of the woman</translation>
    </message>
    <message>
        <source>Średnia różnica wieku</source>
        <translation>Average age difference</translation>
    </message>
    <message>
        <source>Minimalna różnica wieku</source>
        <translation>Smallest age difference</translation>
    </message>
    <message>
        <source>Maksymalna różnica wieku</source>
        <translation>Largest age difference</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku: %1</source>
        <translation>Cannot write the file: %1</translation>
    </message>
</context>
<context>
    <name>RaportOsobyZestawien</name>
    <message>
        <source>Liczba lat w grupie musi być liczbą całkowitą większą od zera.</source>
        <translation>The number of years in a group must be a whole number greater than zero.</translation>
    </message>
</context>
<context>
    <name>RaportRocznice</name>
    <message>
        <source>Nie można zapisać pliku: %1</source>
        <translation>Cannot write the file: %1</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku: %1</source>
        <translation>Cannot read the file: %1</translation>
    </message>
</context>
<context>
    <name>RaportyDanych</name>
    <message>
        <source>Lista miejsc</source>
        <translation>List of places</translation>
    </message>
    <message>
        <source>Grupowanie wg nazwy cmentarza i adresu</source>
        <translation>Grouping by cemetery name and address</translation>
    </message>
    <message>
        <source>Grupowanie wg nazwy cmentarza</source>
        <translation>Grouping by cemetery name</translation>
    </message>
    <message>
        <source>Grupowanie wg nazwy cmentarza, adresu i lokalizacji</source>
        <translation>Grouping by cemetery name, address and location</translation>
    </message>
    <message>
        <source>Grupowanie wg. rodziny</source>
        <translation>Grouping by family</translation>
    </message>
    <message>
        <source>(lista pokolenia skrócona do %1 osób)</source>
        <translation>(generation list cut to %1 persons)</translation>
    </message>
    <message>
        <source>Zestawienie osób, które mogły zostać wprowadzone do programu wielokrotnie.</source>
        <translation>Persons who may have been entered into the program more than once.</translation>
    </message>
</context>
<context>
    <name>RecordEditorDialog</name>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ReportCanvas</name>
    <message>
        <source>Błąd podczas generowania pliku PDF: </source>
        <translation>Error while generating the PDF file: </translation>
    </message>
    <message>
        <source>Zapis listy do plików PDF i JPEG przez moduł wykresów nie jest jeszcze dostępny.</source>
        <translation>Saving the list as PDF and JPEG files through the chart module is not available yet.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku: </source>
        <translation>The file cannot be saved: </translation>
    </message>
    <message>
        <source>Zdjęcie do odwołania nr </source>
        <translation>Picture of citation no. </translation>
    </message>
    <message>
        <source>Nie można odczytać monografii: </source>
        <translation>Cannot read the monograph: </translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <source>brak pliku %1</source>
        <translation>file %1 is missing</translation>
    </message>
    <message>
        <source>nie można rozpocząć dokumentu PDF</source>
        <translation>the PDF document cannot be started</translation>
    </message>
    <message>
        <source>%1: to nie jest dokument tekstowy programu</source>
        <translation>%1: not a text document of the program</translation>
    </message>
</context>
<context>
    <name>SceneOutputs</name>
    <message>
        <source>Nie można zapisać pliku: %1</source>
        <translation>Cannot write the file: %1</translation>
    </message>
</context>
<context>
    <name>StrukturaDrzewa</name>
    <message>
        <source>Dzieci (%1)</source>
        <translation>Children (%1)</translation>
    </message>
</context>
<context>
    <name>TBackupOnlineForm</name>
    <message>
        <source>Operacja została przerwana.</source>
        <translation>The operation was stopped.</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas wykonywania operacji.</source>
        <translation>An error occurred during the operation.</translation>
    </message>
    <message>
        <source>Operacja została zakończona poprawnie</source>
        <translation>The operation completed successfully</translation>
    </message>
    <message>
        <source>Błędne dane konta lub konto nie zostało utworzone!</source>
        <translation>Wrong account data, or the account has not been created!</translation>
    </message>
    <message>
        <source>Kod bazy danych musi być 3 znakowy!!!</source>
        <translation>The database code must be 3 characters long!!!</translation>
    </message>
    <message>
        <source>Sprawdź ustawienia na formularzu: [Dane konta]</source>
        <translation>Check the settings in the form: [Account data]</translation>
    </message>
    <message>
        <source>dzisiaj</source>
        <translation>today</translation>
    </message>
    <message>
        <source>wczoraj</source>
        <translation>yesterday</translation>
    </message>
    <message>
        <source>(%1 dni temu)</source>
        <translation>(%1 days ago)</translation>
    </message>
    <message>
        <source>Brak pliku</source>
        <translation>No file</translation>
    </message>
    <message>
        <source>nie może zawierać żadnego z następujących znaków: </source>
        <translation>may not contain any of the following characters: </translation>
    </message>
    <message>
        <source>Podaj nazwę kopii!</source>
        <translation>Enter the name of the copy!</translation>
    </message>
    <message>
        <source>Pole [Nazwa kopii]</source>
        <translation>The field [Copy name]</translation>
    </message>
    <message>
        <source>Pole [Uwagi]</source>
        <translation>The field [Notes]</translation>
    </message>
    <message>
        <source>Rozpoczęto tworzenie kopii online</source>
        <translation>Making the online copy started</translation>
    </message>
    <message>
        <source>Pominięto plik zbyt duży do wysłania (%1 MB)</source>
        <translation>Left out a file too large to send (%1 MB)</translation>
    </message>
    <message>
        <source>Plik %1 / %2</source>
        <translation>File %1 / %2</translation>
    </message>
    <message>
        <source>Plik z danymi</source>
        <translation>Data file</translation>
    </message>
    <message>
        <source>Operacja została zakończona, ale pominięto pliki zbyt duże do wysłania: %1</source>
        <translation>The operation completed, but files too large to send were left out: %1</translation>
    </message>
    <message>
        <source>Czy chcesz wczytać dane z wybranej kopii [</source>
        <translation>Do you want to load the data from the chosen copy [</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas pobierania bazy danych [</source>
        <translation>An error occurred while downloading the database [</translation>
    </message>
    <message>
        <source>Czy chcesz usunąć wszystkie zaznaczone kopie [%1]</source>
        <translation>Do you want to delete all the selected copies [%1]</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas usuwania pliku [</source>
        <translation>An error occurred while deleting the file [</translation>
    </message>
    <message>
        <source>Plik zotał usunięty [</source>
        <translation>The file has been deleted [</translation>
    </message>
    <message>
        <source>do pobrania</source>
        <translation>to download</translation>
    </message>
    <message>
        <source>brak kopii na serwerze</source>
        <translation>no copy on the server</translation>
    </message>
    <message>
        <source>Na dysku są pliki z inną zawartością niż zapisana w danych (%1). Czy zastąpić je plikami z kopii online?

Tak - zastąp je, Nie - pobierz tylko brakujące pliki.</source>
        <translation>There are files on the disk whose content differs from what the data recorded (%1). Replace them with the files of the online copy?

Yes - replace them, No - download only the missing files.</translation>
    </message>
    <message>
        <source>Rozpoczęto odtwarzanie plików z kopii online</source>
        <translation>Restoring files from the online copy started</translation>
    </message>
    <message>
        <source>Brak kopii pliku na serwerze</source>
        <translation>No copy of the file on the server</translation>
    </message>
    <message>
        <source>Pominięto: plik jest na dysku</source>
        <translation>Skipped: the file is on the disk</translation>
    </message>
    <message>
        <source>Pełna kopia danych - chmura Korvex</source>
        <translation>Full data copy - Korvex cloud</translation>
    </message>
    <message>
        <source>optymalizuj zajętość konta</source>
        <translation>optimise the account&apos;s space</translation>
    </message>
    <message>
        <source>[brak]</source>
        <translation>[none]</translation>
    </message>
    <message>
        <source>Edytuj dane konta...</source>
        <translation>Edit account data...</translation>
    </message>
    <message>
        <source>Zajętość konta:</source>
        <translation>Account space used:</translation>
    </message>
    <message>
        <source>Liczba wszystkich plików:</source>
        <translation>Number of all files:</translation>
    </message>
    <message>
        <source>Liczba plików z danymi:</source>
        <translation>Number of data files:</translation>
    </message>
    <message>
        <source>Adres konta:</source>
        <translation>Account address:</translation>
    </message>
    <message>
        <source>Data ostatniej kopii:</source>
        <translation>Date of the last copy:</translation>
    </message>
    <message>
        <source>Nazwa pliku danych:</source>
        <translation>Data file name:</translation>
    </message>
    <message>
        <source>Liczba plików multimedialnych:</source>
        <translation>Number of multimedia files:</translation>
    </message>
    <message>
        <source>Liczba plików multimedialnych do wysłania:</source>
        <translation>Number of multimedia files to send:</translation>
    </message>
    <message>
        <source>Liczba brakujących plików:</source>
        <translation>Number of missing files:</translation>
    </message>
    <message>
        <source> Opcje </source>
        <translation> Options </translation>
    </message>
    <message>
        <source>Pomiń pliki multimedialne większe niż 10 MB</source>
        <translation>Skip multimedia files larger than 10 MB</translation>
    </message>
    <message>
        <source>Nazwa kopii</source>
        <translation>Copy name</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Utwórz kopię</source>
        <translation>Make the copy</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Data utworzenia</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Rozmiar [KB]</source>
        <translation>Size [KB]</translation>
    </message>
    <message>
        <source>Odtwórz dane</source>
        <translation>Restore data</translation>
    </message>
    <message>
        <source>Usuń plik</source>
        <translation>Delete file</translation>
    </message>
    <message>
        <source>Jeżeli brak pierwotnej lokalizacji pliku to importuj taki plik do domyślnego folderu na pliki multimedialne</source>
        <translation>When a file&apos;s original location is missing, import the file into the default multimedia folder</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Nazwa pliku</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Importuj pliki</source>
        <translation>Import files</translation>
    </message>
    <message>
        <source>Tworzenie pełnej kopii danych</source>
        <translation>Making a full data copy</translation>
    </message>
    <message>
        <source>Odtwarzanie pliku danych z kopii online</source>
        <translation>Restoring the data file from an online copy</translation>
    </message>
    <message>
        <source>Importowanie brakujących plików multimedialnych z pełnej kopii online</source>
        <translation>Importing missing multimedia files from the full online copy</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Komunikacja z serwerem</source>
        <translation>Communication with the server</translation>
    </message>
</context>
<context>
    <name>TFormAdresKontakt</name>
    <message>
        <source>Dane teleadresowe</source>
        <translation>Address and contact data</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Miejscowość</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Woj. / stan</source>
        <translation>Province / state</translation>
    </message>
    <message>
        <source>Państwo</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Numer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Ulica</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Kod</source>
        <translation>Postal code</translation>
    </message>
    <message>
        <source>Poczta</source>
        <translation>Post office</translation>
    </message>
    <message>
        <source>Zapamiętaj</source>
        <translation>Remember</translation>
    </message>
    <message>
        <source>Zapisz wpisany adres</source>
        <translation>Remember the address entered</translation>
    </message>
    <message>
        <source>Wstaw</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Wklej zapamiętany adres</source>
        <translation>Paste the remembered address</translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Kliknij dwa razy aby wysłać e-mail</source>
        <translation>Double-click to send an e-mail</translation>
    </message>
    <message>
        <source>Kliknij dwa razy aby pokazać stronę WWW</source>
        <translation>Double-click to show the web page</translation>
    </message>
    <message>
        <source>Tel. 1</source>
        <translation>Phone 1</translation>
    </message>
    <message>
        <source>Tel. 2</source>
        <translation>Phone 2</translation>
    </message>
    <message>
        <source>e-mail 1</source>
        <translation>e-mail 1</translation>
    </message>
    <message>
        <source>e-mail 2</source>
        <translation>e-mail 2</translation>
    </message>
    <message>
        <source>WWW </source>
        <translation>WWW </translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormAktualizacja</name>
    <message>
        <source>Informacja o aktualnej wersji programu</source>
        <translation>Information about the current program version</translation>
    </message>
    <message>
        <source>Nie pokazuj tego okna ponownie</source>
        <translation>Do not show this window again</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormAlert</name>
    <message>
        <source>Komunikat z programu &lt;B&gt;Ormadel&lt;/B&gt;&lt;BR&gt;&lt;BR&gt;</source>
        <translation>A message from &lt;B&gt;Ormadel&lt;/B&gt;&lt;BR&gt;&lt;BR&gt;</translation>
    </message>
    <message>
        <source>&lt;BR&gt;Są nowe rocznice: &lt;A href=&quot;Raport&quot;&gt;kliknij, aby zobaczyć szczegóły&lt;/A&gt;</source>
        <translation>&lt;BR&gt;There are new anniversaries: &lt;A href=&quot;Raport&quot;&gt;click to see the details&lt;/A&gt;</translation>
    </message>
    <message>
        <source>Komunikat</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>TFormArkuszeGenerator</name>
    <message>
        <source>Arkusze genealogiczne</source>
        <translation>Genealogical sheets</translation>
    </message>
    <message>
        <source>Folder na wypełnione arkusze genealogiczne</source>
        <translation>Folder for the filled genealogical sheets</translation>
    </message>
    <message>
        <source>Zmień folder ...</source>
        <translation>Change folder ...</translation>
    </message>
    <message>
        <source>Pokaż </source>
        <translation>Show </translation>
    </message>
    <message>
        <source> Zakres danych </source>
        <translation> Data scope </translation>
    </message>
    <message>
        <source>wybrana osoba</source>
        <translation>chosen person</translation>
    </message>
    <message>
        <source>wszystkie osoby i związki</source>
        <translation>all persons and unions</translation>
    </message>
    <message>
        <source>wszystkie osoby  [z uwzględnieniem filtru]</source>
        <translation>all persons  [filter applied]</translation>
    </message>
    <message>
        <source>wszystkie związki [z uwzględnieniem filtru]</source>
        <translation>all unions [filter applied]</translation>
    </message>
    <message>
        <source>wybrany związek</source>
        <translation>chosen union</translation>
    </message>
    <message>
        <source>dla każdego związku utwórz arkusze z danymi męża, żony i dzieci</source>
        <translation>for each union make the sheets of the husband, the wife and the children</translation>
    </message>
    <message>
        <source>do każdej osoby dołącz kartę grobu</source>
        <translation>add the grave card to each person</translation>
    </message>
    <message>
        <source>Pokaż arkusze po wygenerowaniu [tylko dla zakresu Wybrana osoba/związek]</source>
        <translation>Show the sheets when made [chosen person/union only]</translation>
    </message>
    <message>
        <source>dane osób /ojciec, matka, współmałżonek, dzieci/ wyświetlaj jako opis osoby</source>
        <translation>show relatives /father, mother, spouse, children/ as person descriptions</translation>
    </message>
    <message>
        <source>Utwórz arkusze</source>
        <translation>Make sheets</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Wybierz folder na arkusze genealogiczne</source>
        <translation>Choose the folder for the genealogical sheets</translation>
    </message>
</context>
<context>
    <name>TFormComments</name>
    <message>
        <source>Komentarz</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Treść</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TFormDOsobowe</name>
    <message>
        <source>Brak informacji</source>
        <translation>No information</translation>
    </message>
    <message>
        <source>Naturalna</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Nowotwór</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Atak serca</source>
        <translation>Heart attack</translation>
    </message>
    <message>
        <source>Poród</source>
        <translation>Childbirth</translation>
    </message>
    <message>
        <source>Operacja</source>
        <translation>Surgery</translation>
    </message>
    <message>
        <source>W &quot;kołysce&quot;</source>
        <translation>In the &quot;cradle&quot;</translation>
    </message>
    <message>
        <source>Wypadek</source>
        <translation>Accident</translation>
    </message>
    <message>
        <source>Morderstwo</source>
        <translation>Murder</translation>
    </message>
    <message>
        <source>Samobójstwo</source>
        <translation>Suicide</translation>
    </message>
    <message>
        <source>Nieznana</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Inna przyczyna</source>
        <translation>Other cause</translation>
    </message>
    <message>
        <source>&amp;Multimedia</source>
        <translation>&amp;Multimedia</translation>
    </message>
    <message>
        <source>&amp;Multimedia (%1)</source>
        <translation>&amp;Multimedia (%1)</translation>
    </message>
    <message>
        <source>Komentarze (%1)</source>
        <translation>Comments (%1)</translation>
    </message>
    <message>
        <source>Komentarze</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Zadania (%1)</source>
        <translation>Tasks (%1)</translation>
    </message>
    <message>
        <source>Zadania</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>&amp;Adresy / telefony</source>
        <translation>&amp;Addresses / phones</translation>
    </message>
    <message>
        <source>&amp;Pozostałe dane</source>
        <translation>&amp;Other data</translation>
    </message>
    <message>
        <source>Uwagi dot. zgonu</source>
        <translation>Notes on the death</translation>
    </message>
    <message>
        <source>Notatki</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Osoba</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Formularz rodzinny</source>
        <translation>Family form</translation>
    </message>
    <message>
        <source>Drzewo</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>Widok drzewa wybranej osoby</source>
        <translation>Tree view of the selected person</translation>
    </message>
    <message>
        <source>Przyrostek</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>Nazwisko</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Rodowe</source>
        <translation>Maiden name</translation>
    </message>
    <message>
        <source>Imię</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Drugie imię</source>
        <translation>Second name</translation>
    </message>
    <message>
        <source>Tytuł</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Kobieta</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Mężczyzna</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Nieokreślona</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Formularz wprowadzania daty</source>
        <translation>Date entry form</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Narodowość</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>Wyznanie</source>
        <translation>Religion</translation>
    </message>
    <message>
        <source>Ceremoniał religijny:</source>
        <translation>Religious ceremony:</translation>
    </message>
    <message>
        <source>więcej danych na temat ceremonii</source>
        <translation>more data on the ceremony</translation>
    </message>
    <message>
        <source>Kremacja</source>
        <translation>Cremation</translation>
    </message>
    <message>
        <source>Pogrzeb</source>
        <translation>Funeral</translation>
    </message>
    <message>
        <source>Złożenie do grobu</source>
        <translation>Interment</translation>
    </message>
    <message>
        <source>Przekazanie ciała</source>
        <translation>Body donated</translation>
    </message>
    <message>
        <source>Ciało nieodnalezione</source>
        <translation>Body not found</translation>
    </message>
    <message>
        <source>Nieznany</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Data zgonu</source>
        <translation>Date of death</translation>
    </message>
    <message>
        <source>Przyczyna</source>
        <translation>Cause</translation>
    </message>
    <message>
        <source>Data pogrzebu</source>
        <translation>Date of funeral</translation>
    </message>
    <message>
        <source>Data pochówku</source>
        <translation>Date of burial</translation>
    </message>
    <message>
        <source>Forma</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Kliknij dwa razy aby wysłać e-mail</source>
        <translation>Double-click to send an e-mail</translation>
    </message>
    <message>
        <source>Imieniny [dd-mm]</source>
        <translation>Name day [dd-mm]</translation>
    </message>
    <message>
        <source>Tel.</source>
        <translation>Tel.</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Miejsce zam.</source>
        <translation>Residence</translation>
    </message>
    <message>
        <source>Zawód wyk.</source>
        <translation>Occupation</translation>
    </message>
    <message>
        <source>Zainteresowania</source>
        <translation>Interests</translation>
    </message>
    <message>
        <source>Wpisz grupy do, których należy osoba. Grupy rozdzielaj średnikiem.</source>
        <translation>Enter the groups the person belongs to. Separate the groups with semicolons.</translation>
    </message>
    <message>
        <source>Wybierz</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Identyfikator osoby, definiowany przez użytkownika</source>
        <translation>Identifier of the person, defined by the user</translation>
    </message>
    <message>
        <source>Ident.</source>
        <translation>Ident.</translation>
    </message>
    <message>
        <source>Dane kompletne</source>
        <translation>Data complete</translation>
    </message>
    <message>
        <source>Dane zastrzeżone</source>
        <translation>Restricted data</translation>
    </message>
    <message>
        <source>Przypominaj o rocznicach</source>
        <translation>Remind of anniversaries</translation>
    </message>
    <message>
        <source>Osoba bezdzietna</source>
        <translation>Childless person</translation>
    </message>
    <message>
        <source>Brak współmałżonków</source>
        <translation>No spouses</translation>
    </message>
    <message>
        <source>Kolor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Kolor w jakim wyświetlane są dane osoby na liście osób</source>
        <translation>Colour in which the person is shown in the list of persons</translation>
    </message>
    <message>
        <source>Wydruk</source>
        <translation>Printout</translation>
    </message>
    <message>
        <source>Kalkulator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kopiuj dane osoby do schowka systemu Windows</source>
        <translation>Copy the person&apos;s data to the system clipboard</translation>
    </message>
    <message>
        <source>Wklej</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Wstaw skopiowane dane</source>
        <translation>Insert the copied data</translation>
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
        <source>Raport dane szczegółowe</source>
        <translation>Detailed data report</translation>
    </message>
    <message>
        <source>Arkusz genealogiczny</source>
        <translation>Genealogical sheet</translation>
    </message>
</context>
<context>
    <name>TFormDaneDodoatkowe</name>
    <message>
        <source>Pozostałe dane</source>
        <translation>Other data</translation>
    </message>
    <message>
        <source>Zawód wyuczony</source>
        <translation>Trade learned</translation>
    </message>
    <message>
        <source>Zawód wykonywany</source>
        <translation>Occupation</translation>
    </message>
    <message>
        <source>Wykształcenie</source>
        <translation>Education</translation>
    </message>
    <message>
        <source>Grupa krwi</source>
        <translation>Blood group</translation>
    </message>
    <message>
        <source>[dd-MM]</source>
        <translation>[dd-MM]</translation>
    </message>
    <message>
        <source>Data imienin</source>
        <translation>Name day</translation>
    </message>
    <message>
        <source>Zainteresowania</source>
        <translation>Interests</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Pseudonim</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>Dane własne</source>
        <translation>Own data</translation>
    </message>
    <message>
        <source>Nazwy atrybutów</source>
        <translation>Attribute names</translation>
    </message>
    <message>
        <source>Wartości atrybutów</source>
        <translation>Attribute values</translation>
    </message>
    <message>
        <source>Opis osoby</source>
        <translation>Description of the person</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormDataInsert</name>
    <message>
        <source>Podaj datę</source>
        <translation>Enter a date</translation>
    </message>
    <message>
        <source>UWAGA! Podaj datę w formacie:</source>
        <translation>NOTE! Enter the date in the format:</translation>
    </message>
    <message>
        <source>Błędna data wyświetlana jest w kolorze czerwonym.</source>
        <translation>An invalid date is shown in red.</translation>
    </message>
    <message>
        <source>Aby wprowadzić przedział wpisz np.       </source>
        <translation>To enter a range, type e.g.       </translation>
    </message>
    <message>
        <source>od 2006 do 2007 lub od około 2006 do około 2009</source>
        <translation>from 2006 to 2007 or from about 2006 to about 2009</translation>
    </message>
    <message>
        <source>Możesz użyć przedrostków:  </source>
        <translation>You can use the prefixes:  </translation>
    </message>
    <message>
        <source>przed, po, około lub ~, od, do, od około, do około</source>
        <translation>before, after, about or ~, from, to, from about, to about</translation>
    </message>
    <message>
        <source>Jeżeli data jest nieznana to możesz wpisać N.N.    </source>
        <translation>If the date is unknown, you can type N.N.    </translation>
    </message>
    <message>
        <source> Wprowadź datę </source>
        <translation> Enter the date </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Wstaw dzisiejszą datę</source>
        <translation>Insert today&apos;s date</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormDokumentacja</name>
    <message>
        <source>Dokumentacja</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Nazwa wpisu</source>
        <translation>Entry name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Dane z określonego źródła przechowywane w oddzielnych plikach zewnętrznych</source>
        <translation>Data from a given source kept in separate external files</translation>
    </message>
    <message>
        <source>Prywatny</source>
        <translation>Private</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormDostep</name>
    <message>
        <source>Sposób i zakres wyświetlania danych</source>
        <translation>Data display mode and scope</translation>
    </message>
    <message>
        <source>Ogólne</source>
        <translation>General</translation>
    </message>
    <message>
        <source> Sposób i zakres wyświetlania danych   </source>
        <translation> Data display mode and scope   </translation>
    </message>
    <message>
        <source>&lt;b&gt;Ustawienia dotyczą:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;opisu męża i żony na liście związków,&lt;/li&gt;&lt;li&gt;opisu osoby w polach &quot;Dotyczy&quot; zakładek multimediów i drzew,&lt;/li&gt;&lt;li&gt;szczegółowego podglądu osoby,&lt;/li&gt;&lt;li&gt;szczegółowego podglądu związku.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;b&gt;The settings apply to:&lt;/b&gt;&lt;ul&gt;&lt;li&gt;the husband&apos;s and wife&apos;s description on the union list,&lt;/li&gt;&lt;li&gt;the person description in the &quot;Concerns&quot; fields of the multimedia and tree tabs,&lt;/li&gt;&lt;li&gt;the detailed person preview,&lt;/li&gt;&lt;li&gt;the detailed union preview.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Dostosuj ...</source>
        <translation>Customise ...</translation>
    </message>
    <message>
        <source>Wyświetlaj nazwisko osoby dużymi literami (dot. także opisu osoby)</source>
        <translation>Show the person&apos;s surname in capital letters (also in the person description)</translation>
    </message>
    <message>
        <source>Dodawaj końcówkę &apos; r.&apos; po datach</source>
        <translation>Add the ending &apos; r.&apos; after dates</translation>
    </message>
    <message>
        <source>Pokaż datę chrztu gdy brak daty urodzenia</source>
        <translation>Show the baptism date when the birth date is missing</translation>
    </message>
    <message>
        <source>Ukryj informację o związku gdy brak daty i miejsca zawarcia lub zakończenia </source>
        <translation>Hide the union information when the date and place of its start or end are missing </translation>
    </message>
    <message>
        <source>Do opisu związku pobierz dane </source>
        <translation>For the union description take the data </translation>
    </message>
    <message>
        <source>Ceremonia #1</source>
        <translation>Ceremony #1</translation>
    </message>
    <message>
        <source>Ceremonia #2</source>
        <translation>Ceremony #2</translation>
    </message>
    <message>
        <source>Ceremonia #1 potem Ceremonia #2</source>
        <translation>Ceremony #1 then Ceremony #2</translation>
    </message>
    <message>
        <source>Ceremonia #2 potem Ceremonia #1</source>
        <translation>Ceremony #2 then Ceremony #1</translation>
    </message>
    <message>
        <source>Ceremonia o wcześniejszej dacie</source>
        <translation>The ceremony with the earlier date</translation>
    </message>
    <message>
        <source> Zdjęcia grupowe (lista osób na wydruku)</source>
        <translation> Group photos (list of persons in printouts)</translation>
    </message>
    <message>
        <source>Dane osoby lub Nazwa znacznika</source>
        <translation>Person data or Marker name</translation>
    </message>
    <message>
        <source>Nazwa znacznika lub Dane osoby</source>
        <translation>Marker name or Person data</translation>
    </message>
    <message>
        <source>(Dane osoby lub Nazwa znacznika) i Opis</source>
        <translation>(Person data or Marker name) and Description</translation>
    </message>
    <message>
        <source>(Nazwa znacznika lub Dane osoby) i Opis</source>
        <translation>(Marker name or Person data) and Description</translation>
    </message>
    <message>
        <source>Pokaż ID osoby na formularzu rodzinnym</source>
        <translation>Show the person&apos;s ID on the family form</translation>
    </message>
    <message>
        <source>Pokaż ID osoby w opisie osoby</source>
        <translation>Show the person&apos;s ID in the person description</translation>
    </message>
    <message>
        <source>Automatycznie dodawaj do wszystkich list kolumnę ID (za kolumną LP)</source>
        <translation>Automatically add the ID column to all lists (after the No. column)</translation>
    </message>
    <message>
        <source>Zamiast ID (osoby, związku) wyświetlaj Identyfikator użytkownika</source>
        <translation>Show the user identifier instead of the ID (of a person, union)</translation>
    </message>
    <message>
        <source>Traktuj identyfikator (pole użytkownika) osoby/związku jako liczbę</source>
        <translation>Treat the identifier (user field) of a person/union as a number</translation>
    </message>
    <message>
        <source>Numeracja potomków dla 10 i kolejnych stosuj liczby zamiast liter </source>
        <translation>Descendant numbering: use numbers instead of letters for 10 and above </translation>
    </message>
    <message>
        <source>(jeżeli opcja będzie włączona to zamiast np. 1.A.2 będzie 1.10.2)</source>
        <translation>(when the option is on, 1.10.2 is shown instead of e.g. 1.A.2)</translation>
    </message>
    <message>
        <source>Formularz rodzinny. Wyświetl symbol † za nazwiskiem osoby zmarłej</source>
        <translation>Family form. Show the symbol † after the surname of a deceased person</translation>
    </message>
    <message>
        <source>Lista dzieci, rodzeństwa. Dołącz oznaczenie syn, córka lub brat, siostra</source>
        <translation>List of children, siblings. Add the mark son, daughter or brother, sister</translation>
    </message>
    <message>
        <source>Dane współmałżonka pobierz z</source>
        <translation>Take the spouse&apos;s data from</translation>
    </message>
    <message>
        <source>Pierwszego związku</source>
        <translation>The first union</translation>
    </message>
    <message>
        <source>Ostatniego związku</source>
        <translation>The last union</translation>
    </message>
    <message>
        <source>Formularz rodzinny. Dla osoby bez współmałżonka pokaż formularz dla jej rodziców</source>
        <translation>Family form. For a person without a spouse show the form of their parents</translation>
    </message>
    <message>
        <source>Kolor oznaczenia tej osoby na liście dzieci</source>
        <translation>Colour marking this person on the list of children</translation>
    </message>
    <message>
        <source>Zdjęcia grupowe. Znacznik przy osobie (tylko PDF i JPEG).</source>
        <translation>Group photos. Marker at the person (PDF and JPEG only).</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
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
    <name>TFormEdycjaObiektu</name>
    <message>
        <source>Edycja znacznika</source>
        <translation>Marker editor</translation>
    </message>
    <message>
        <source> Parametry znacznika  </source>
        <translation> Marker parameters  </translation>
    </message>
    <message>
        <source>Wybierz ...</source>
        <translation>Choose ...</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Dane osoby</source>
        <translation>Person data</translation>
    </message>
    <message>
        <source>Nazwa znacznika</source>
        <translation>Marker name</translation>
    </message>
    <message>
        <source>Kierunek linii opisu</source>
        <translation>Label line direction</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Zwiększ wysokość pola Uwagi</source>
        <translation>Make the Notes field taller</translation>
    </message>
    <message>
        <source>Zmniejsz wysokość pola Uwagi</source>
        <translation>Make the Notes field shorter</translation>
    </message>
    <message>
        <source>Zakres wyświetlania danych listy osób (na wydruku: HTML, PDF) zmienisz w menu: Ustawienia --&gt; Sposób i zakres wyświetlania danych --&gt; parametr: Zdjęcia grupowe (lista osób na wydruku)</source>
        <translation>The scope of the person list data (in printouts: HTML, PDF) is changed in the menu: Settings --&gt; Data display mode and scope --&gt; parameter: Group photos (person list in printouts)</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormEdycjaZwiazku</name>
    <message>
        <source>Związek</source>
        <translation>Union</translation>
    </message>
    <message>
        <source>Dane męża</source>
        <translation>Husband&apos;s data</translation>
    </message>
    <message>
        <source>Dane żony</source>
        <translation>Wife&apos;s data</translation>
    </message>
    <message>
        <source>Związek nieokreślony</source>
        <translation>Unspecified union</translation>
    </message>
    <message>
        <source>Małżeństwo</source>
        <translation>Marriage</translation>
    </message>
    <message>
        <source>Konkubinat</source>
        <translation>Cohabitation</translation>
    </message>
    <message>
        <source>Związek partnerski</source>
        <translation>Civil partnership</translation>
    </message>
    <message>
        <source>Rodzaj związku:</source>
        <translation>Kind of union:</translation>
    </message>
    <message>
        <source>Formularz wprowadzania daty</source>
        <translation>Date entry form</translation>
    </message>
    <message>
        <source>Zaręczyny</source>
        <translation>Engagement</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Unieważnienie</source>
        <translation>Annulment</translation>
    </message>
    <message>
        <source>Rozwód</source>
        <translation>Divorce</translation>
    </message>
    <message>
        <source>Zerwanie</source>
        <translation>Separation</translation>
    </message>
    <message>
        <source>Zaginięcie męża</source>
        <translation>Husband missing</translation>
    </message>
    <message>
        <source>Zaginięcie żony</source>
        <translation>Wife missing</translation>
    </message>
    <message>
        <source>Ceremonia</source>
        <translation>Ceremony</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Związek zakończony</source>
        <translation>Union ended</translation>
    </message>
    <message>
        <source>+Syn</source>
        <translation>+Son</translation>
    </message>
    <message>
        <source>Dodaj syna</source>
        <translation>Add a son</translation>
    </message>
    <message>
        <source>+Córka</source>
        <translation>+Daughter</translation>
    </message>
    <message>
        <source>Dodaj córkę</source>
        <translation>Add a daughter</translation>
    </message>
    <message>
        <source>Wybierz z listy</source>
        <translation>Choose from the list</translation>
    </message>
    <message>
        <source>Dołącz dziecko z listy osób</source>
        <translation>Add a child from the list of persons</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Edytuj dane dziecka</source>
        <translation>Edit the child&apos;s data</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Usuń dziecko z listy</source>
        <translation>Remove the child from the list</translation>
    </message>
    <message>
        <source>Adopcja</source>
        <translation>Adoption</translation>
    </message>
    <message>
        <source>Ustaw dziecko jako adopcyjne</source>
        <translation>Mark the child as adopted</translation>
    </message>
    <message>
        <source>Wątpliwe [?]</source>
        <translation>Doubtful [?]</translation>
    </message>
    <message>
        <source>Ustaw status, że brak pewności czy dane dziecko było w tej rodzinie</source>
        <translation>Mark that it is not certain the child belonged to this family</translation>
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
        <source>Sortuj listę dzieci według daty urodzenia</source>
        <translation>Sort the children by birth date</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Notatki</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Edytuj ...</source>
        <translation>Edit ...</translation>
    </message>
    <message>
        <source>Świadek #1:</source>
        <translation>Witness #1:</translation>
    </message>
    <message>
        <source>Świadek #2:</source>
        <translation>Witness #2:</translation>
    </message>
    <message>
        <source>Nazwisko jakie nosił mąż w związku:</source>
        <translation>Surname the husband bore in the union:</translation>
    </message>
    <message>
        <source>Nazwisko jakie nosiła żona w związku:</source>
        <translation>Surname the wife bore in the union:</translation>
    </message>
    <message>
        <source> Dane dodatkowe </source>
        <translation> Further data </translation>
    </message>
    <message>
        <source>Identyfikator związku, definiowany przez użytkownika</source>
        <translation>The union&apos;s identifier, defined by the user</translation>
    </message>
    <message>
        <source>Wybierz</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Ident.</source>
        <translation>Ident.</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Dane kompletne</source>
        <translation>Data complete</translation>
    </message>
    <message>
        <source>Dane zastrzeżone</source>
        <translation>Restricted data</translation>
    </message>
    <message>
        <source>Związek bezdzietny</source>
        <translation>Childless union</translation>
    </message>
    <message>
        <source>Kolor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Kolor w jakim wyświetlane są dane związku na liście osób</source>
        <translation>The colour in which the union&apos;s data are shown in the list</translation>
    </message>
    <message>
        <source>&amp;Multimedia</source>
        <translation>&amp;Multimedia</translation>
    </message>
    <message>
        <source>Komentarze</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Zadania</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Wydruk</source>
        <translation>Printout</translation>
    </message>
    <message>
        <source>Informacje o związku</source>
        <translation>Union information</translation>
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
        <source>Opis tekstowy</source>
        <translation>Text description</translation>
    </message>
    <message>
        <source>Raport dane szczegółowe</source>
        <translation>Detailed data report</translation>
    </message>
    <message>
        <source>Arkusz genealogiczny</source>
        <translation>Genealogical sheet</translation>
    </message>
    <message>
        <source>Ślub kościelny</source>
        <translation>Church wedding</translation>
    </message>
    <message>
        <source>Ślub cywilny</source>
        <translation>Civil wedding</translation>
    </message>
    <message>
        <source>Ślub konkordatowy</source>
        <translation>Concordat wedding</translation>
    </message>
    <message>
        <source>Religijny</source>
        <translation>Religious</translation>
    </message>
    <message>
        <source>Wyznaniowy</source>
        <translation>Denominational</translation>
    </message>
</context>
<context>
    <name>TFormEdytorHTML</name>
    <message>
        <source>Monografia prywatna</source>
        <translation>Private monograph</translation>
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
        <source>Wprowadzono zmiany. Czy zapisać?</source>
        <translation>Changes were made. Save them?</translation>
    </message>
    <message>
        <source>Uwaga</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Plik %1 nie jest dokumentem, który program potrafi odczytać. Plik zostanie zachowany pod inną nazwą przy pierwszym zapisie.</source>
        <translation>The file %1 is not a document the program can read. The file will be kept under another name at the first save.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1: %2. Plik zostanie zachowany pod inną nazwą przy pierwszym zapisie.</source>
        <translation>Cannot read the file %1: %2. The file will be kept under another name at the first save.</translation>
    </message>
    <message>
        <source>Nie można odczytać obrazków dokumentu:
%1</source>
        <translation>Cannot read the document&apos;s pictures:
%1</translation>
    </message>
    <message>
        <source>Nie można odczytać obrazka %1</source>
        <translation>Cannot read the picture %1</translation>
    </message>
    <message>
        <source>Plik %1 nie jest dokumentem, który program potrafi odczytać.</source>
        <translation>The file %1 is not a document the program can read.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1 %2</source>
        <translation>Cannot save the file %1 %2</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2</source>
        <translation>Cannot save the file %1: %2</translation>
    </message>
    <message>
        <source>Nie można zapisać obrazków:
%1</source>
        <translation>Cannot save the pictures:
%1</translation>
    </message>
    <message>
        <source>Tego łącza nie można otworzyć: %1</source>
        <translation>This link cannot be opened: %1</translation>
    </message>
    <message>
        <source>Downloading </source>
        <translation>Downloading </translation>
    </message>
</context>
<context>
    <name>TFormFormularzDanych</name>
    <message>
        <source>Formularz rodzinny</source>
        <translation>Family form</translation>
    </message>
    <message>
        <source>&amp;Wstecz</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Dalej</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>&amp;Menu ...</source>
        <translation>&amp;Menu ...</translation>
    </message>
    <message>
        <source>&amp;Historia ...</source>
        <translation>&amp;History ...</translation>
    </message>
    <message>
        <source>Wydruk (JPG/PDF)</source>
        <translation>Print (JPG/PDF)</translation>
    </message>
    <message>
        <source>Animacja</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Ustaw jako ekran startowy</source>
        <translation>Set as start screen</translation>
    </message>
    <message>
        <source>Nazwisko &amp;rodowe</source>
        <translation>&amp;Maiden name</translation>
    </message>
    <message>
        <source>Pokaż ID</source>
        <translation>Show ID</translation>
    </message>
    <message>
        <source>Pokaż Awatary</source>
        <translation>Show avatars</translation>
    </message>
    <message>
        <source>Dziadkowie</source>
        <translation>Grandparents</translation>
    </message>
    <message>
        <source>Rodzice</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>Związek</source>
        <translation>Union</translation>
    </message>
    <message>
        <source>Dodaj ...</source>
        <translation>Add ...</translation>
    </message>
    <message>
        <source>Usuń ...</source>
        <translation>Remove ...</translation>
    </message>
    <message>
        <source>Wybierz z listy ...</source>
        <translation>Choose from list ...</translation>
    </message>
    <message>
        <source>&amp;Edytuj ...</source>
        <translation>&amp;Edit ...</translation>
    </message>
    <message>
        <source>&amp;Usuń ...</source>
        <translation>&amp;Delete ...</translation>
    </message>
    <message>
        <source>Wybierz z listy...</source>
        <translation>Choose from list...</translation>
    </message>
    <message>
        <source>Dodaj nowy związek</source>
        <translation>Add a new union</translation>
    </message>
    <message>
        <source>Edytuj listę związków</source>
        <translation>Edit the list of unions</translation>
    </message>
    <message>
        <source>Pokaż związek z</source>
        <translation>Show the union with</translation>
    </message>
    <message>
        <source>Dodaj &amp;syna ...</source>
        <translation>Add a &amp;son ...</translation>
    </message>
    <message>
        <source>Dodaj &amp;córkę ...</source>
        <translation>Add a &amp;daughter ...</translation>
    </message>
    <message>
        <source>Wybierz z &amp;listy ...</source>
        <translation>Choose from the &amp;list ...</translation>
    </message>
    <message>
        <source>Sortuj listę dzieci według daty urodzenia</source>
        <translation>Sort the children by birth date</translation>
    </message>
    <message>
        <source>Układ dziecka: mąż</source>
        <translation>Child layout: husband</translation>
    </message>
    <message>
        <source>Układ dziecka: żona</source>
        <translation>Child layout: wife</translation>
    </message>
    <message>
        <source>Widok związku</source>
        <translation>Union view</translation>
    </message>
    <message>
        <source>Przesuń o jedno pokolenie w górę</source>
        <translation>Move one generation up</translation>
    </message>
    <message>
        <source>Pokaż formularz rodzinny dla tej osoby</source>
        <translation>Show the family form for this person</translation>
    </message>
    <message>
        <source>Dane związku</source>
        <translation>Union data</translation>
    </message>
    <message>
        <source>Wstaw rodziców z listy</source>
        <translation>Insert parents from the list</translation>
    </message>
    <message>
        <source>Wstaw dziadków z listy</source>
        <translation>Insert grandparents from the list</translation>
    </message>
    <message>
        <source>Pokaż Id</source>
        <translation>Show Id</translation>
    </message>
    <message>
        <source>Pokaż formularz rodzinny dla tej osoby </source>
        <translation>Show the family form for this person </translation>
    </message>
    <message>
        <source>Pokaż związki tej osoby</source>
        <translation>Show this person&apos;s unions</translation>
    </message>
    <message>
        <source>Usuń dziecko z listy dzieci</source>
        <translation>Remove the child from the list of children</translation>
    </message>
    <message>
        <source>Pusty formularz</source>
        <translation>Empty form</translation>
    </message>
    <message>
        <source>Wybierz osobę z listy ...</source>
        <translation>Choose a person from the list ...</translation>
    </message>
    <message>
        <source>Drukuj (PDF)</source>
        <translation>Print (PDF)</translation>
    </message>
    <message>
        <source>Usuń powiązanie z rodzicami</source>
        <translation>Remove the link to the parents</translation>
    </message>
    <message>
        <source>dla: </source>
        <translation>for: </translation>
    </message>
    <message>
        <source>Czyść historię</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Dodaj wszystkie osoby i związki z formularza do rodziny</source>
        <translation>Add all persons and unions of the form to a family</translation>
    </message>
    <message>
        <source>Usuń zawartość pola Rodzina dla wszystkich osób i związków z formularza</source>
        <translation>Clear the Family field of all persons and unions of the form</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Widok dziecka dla: </source>
        <translation>Child view for: </translation>
    </message>
    <message>
        <source>Edytuj ustawienia ...</source>
        <translation>Edit settings ...</translation>
    </message>
</context>
<context>
    <name>TFormFormularzEdycjaPolaRaportu</name>
    <message>
        <source>Edycja wpisu</source>
        <translation>Edit entry</translation>
    </message>
    <message>
        <source>wszystkich osób</source>
        <translation>all persons</translation>
    </message>
    <message>
        <source>tylko żyjących</source>
        <translation>living persons only</translation>
    </message>
    <message>
        <source>tylko zmarłych</source>
        <translation>deceased persons only</translation>
    </message>
    <message>
        <source>inne naz. rodowe</source>
        <translation>other family names</translation>
    </message>
    <message>
        <source>Szerokość</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Etykieta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Dotyczy</source>
        <translation>Concerns</translation>
    </message>
    <message>
        <source>Domyślna wartość</source>
        <translation>Default value</translation>
    </message>
    <message>
        <source>Nazwa pola</source>
        <translation>Field name</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormGedcomEksport</name>
    <message>
        <source>Wpisz Imię i nazwisko</source>
        <translation>Enter your first name and surname</translation>
    </message>
    <message>
        <source>Wpisz adres</source>
        <translation>Enter your address</translation>
    </message>
    <message>
        <source>Adres c.d.</source>
        <translation>Address (continued)</translation>
    </message>
    <message>
        <source>Państwo</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Numer telefonu</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>Twój e-mail</source>
        <translation>Your e-mail</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Uwagi c.d.</source>
        <translation>Notes (continued)</translation>
    </message>
    <message>
        <source>GEDCOM Eksport</source>
        <translation>GEDCOM Export</translation>
    </message>
    <message>
        <source> Kodowanie znaków </source>
        <translation> Character encoding </translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation>Everything</translation>
    </message>
    <message>
        <source>Tylko publiczne</source>
        <translation>Public only</translation>
    </message>
    <message>
        <source>Tylko domyślne</source>
        <translation>Default only</translation>
    </message>
    <message>
        <source>Plik w oryginalnej lokalizacji</source>
        <translation>File in its original location</translation>
    </message>
    <message>
        <source>Kopiuj pliki do lokalnego folderu</source>
        <translation>Copy the files to a local folder</translation>
    </message>
    <message>
        <source>Gdy brak zdjęcia domyślnego dodaj plik awatara</source>
        <translation>Add the avatar file when there is no default photo</translation>
    </message>
    <message>
        <source>Użyj względnej ścieżki do pliku</source>
        <translation>Use a relative path to the file</translation>
    </message>
    <message>
        <source>Użyj nazwiska rodowego</source>
        <translation>Use the birth surname</translation>
    </message>
    <message>
        <source>eksportuj adres zamieszkania jako tag RESI</source>
        <translation>export the residence address as the RESI tag</translation>
    </message>
    <message>
        <source>eksportuj adres zamieszkania jako tag ADDR</source>
        <translation>export the residence address as the ADDR tag</translation>
    </message>
    <message>
        <source>Nagłówek pliku</source>
        <translation>File header</translation>
    </message>
    <message>
        <source>Nazwa pola</source>
        <translation>Field name</translation>
    </message>
    <message>
        <source>Wartość</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Anonimizacja danych</source>
        <translation>Anonymise the data</translation>
    </message>
    <message>
        <source>Plik GEDCOM zwierać będzie wszystkie relacje. Nazwiska i imiona zostaną pozamieniane a daty urodzenia i zgonu zostaną losowo zwiększone lub zmniejszone. Identyfikator osoby będzie zapisany jako pole NSFX (przyrostek).</source>
        <translation>The GEDCOM file will hold all the relationships. Surnames and first names will be swapped, and the dates of birth and death will be moved randomly later or earlier. The person&apos;s identifier will be written as the NSFX (suffix) field.</translation>
    </message>
    <message>
        <source>Eksportuj</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Plik GEDCOM</source>
        <translation>GEDCOM file</translation>
    </message>
    <message>
        <source>Nazwa drzewa</source>
        <translation>Tree name</translation>
    </message>
    <message>
        <source>Zapisz jako</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Pliki gedcom (*.ged)</source>
        <translation>GEDCOM files (*.ged)</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku GEDCOM: </source>
        <translation>Cannot save the GEDCOM file: </translation>
    </message>
</context>
<context>
    <name>TFormGedcomImport</name>
    <message>
        <source>Zdjęcie już jest na liście!</source>
        <translation>The photo is already on the list!</translation>
    </message>
    <message>
        <source>Import GEDCOM</source>
        <translation>GEDCOM Import</translation>
    </message>
    <message>
        <source>Usuń dane przed importem</source>
        <translation>Delete the data before the import</translation>
    </message>
    <message>
        <source>Oznacz wczytane osoby i związki kolorem</source>
        <translation>Mark the imported persons and unions with a colour</translation>
    </message>
    <message>
        <source>kliknij, aby zmienić kolor</source>
        <translation>click to change the colour</translation>
    </message>
    <message>
        <source>Dla kobiet - w przypadku braku nazwiska po mężu, uzupełnij to pole na podstawie nazwiska męża z ostatniego związku</source>
        <translation>For women without a married surname, fill that field in from the surname of the husband of the last union</translation>
    </message>
    <message>
        <source>Importuj pliki multimedialne</source>
        <translation>Import the multimedia files</translation>
    </message>
    <message>
        <source>Import zdjęć: </source>
        <translation>Importing photos: </translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Importuj</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Plik GEDCOM</source>
        <translation>GEDCOM file</translation>
    </message>
    <message>
        <source>Folder na pliki multimedialne</source>
        <translation>Folder for the multimedia files</translation>
    </message>
    <message>
        <source>Pliki gedcom (*.ged)</source>
        <translation>GEDCOM files (*.ged)</translation>
    </message>
    <message>
        <source>Wskaż folder na pliki multimedialne</source>
        <translation>Choose the folder for the multimedia files</translation>
    </message>
    <message>
        <source>Wszystkie dane otwartego pliku zostaną usunięte i zastąpione danymi z pliku GEDCOM. Czy kontynuować?</source>
        <translation>All the data of the open file will be deleted and replaced with the data of the GEDCOM file. Continue?</translation>
    </message>
    <message>
        <source>%1 z %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Plik [%1] nie leży w folderze pliku GEDCOM lub nie jest plikiem zdjęcia, dźwięku, filmu ani dokumentu. Czy skopiować go do folderu na pliki multimedialne?</source>
        <translation>The file [%1] is not in the folder of the GEDCOM file, or it is not a photo, sound, film or document file. Copy it to the folder for the multimedia files?</translation>
    </message>
</context>
<context>
    <name>TFormGenWidok</name>
    <message>
        <source>Szerokość ramki musi być większa niż 100!</source>
        <translation>The box width must be greater than 100!</translation>
    </message>
    <message>
        <source>Szerokość/Wysokość ramki na zdjęcie musi być większa niż 40!</source>
        <translation>The picture frame width/height must be greater than 40!</translation>
    </message>
    <message>
        <source>Wysokość linii z tytułem musi być z zakresu 10-40!</source>
        <translation>The title line height must be between 10 and 40!</translation>
    </message>
    <message>
        <source>Wysokość linii z opisem musi być z zakresu 10-40!</source>
        <translation>The description line height must be between 10 and 40!</translation>
    </message>
    <message>
        <source>Wysokość linii z opisem związku musi być z zakresu 10-40!</source>
        <translation>The union description line height must be between 10 and 40!</translation>
    </message>
    <message>
        <source>Podaj nazwę drzewa!</source>
        <translation>Enter the tree name!</translation>
    </message>
    <message>
        <source>Odstęp musi być większy lub równy 10!</source>
        <translation>The spacing must be 10 or more!</translation>
    </message>
    <message>
        <source>Odstęp musi być większy lub równy 40!</source>
        <translation>The spacing must be 40 or more!</translation>
    </message>
    <message>
        <source>Margines musi być większy lub równy 30!</source>
        <translation>The margin must be 30 or more!</translation>
    </message>
    <message>
        <source>Wybierz typ drzewa [potomków i przodków]!</source>
        <translation>Choose the tree type [descendants and ancestors]!</translation>
    </message>
    <message>
        <source>Drzewo potomków</source>
        <translation>Descendants tree</translation>
    </message>
    <message>
        <source>Drzewo przodków</source>
        <translation>Ancestors tree</translation>
    </message>
    <message>
        <source>Drzewo przodków i potomków</source>
        <translation>Ancestors and descendants tree</translation>
    </message>
    <message>
        <source>Wachlarz</source>
        <translation>Fan</translation>
    </message>
    <message>
        <source>Struktura liniowa</source>
        <translation>Linear structure</translation>
    </message>
    <message>
        <source>Metryka wydruku:</source>
        <translation>Printout record:</translation>
    </message>
    <message>
        <source>Probant: #DANE_PROBANTA#</source>
        <translation>Proband: #DANE_PROBANTA#</translation>
    </message>
    <message>
        <source>Typ drzewa: #TYP_DRZEWA#</source>
        <translation>Tree type: #TYP_DRZEWA#</translation>
    </message>
    <message>
        <source>Liczba osób: #LICZBA_OSOB#</source>
        <translation>Number of persons: #LICZBA_OSOB#</translation>
    </message>
    <message>
        <source>Liczba kobiet: #LICZBA_KOBIET#</source>
        <translation>Number of women: #LICZBA_KOBIET#</translation>
    </message>
    <message>
        <source>Liczba mężczyzn: #LICZBA_MEZCZYZN#</source>
        <translation>Number of men: #LICZBA_MEZCZYZN#</translation>
    </message>
    <message>
        <source>Liczba żyjących: #LICZBA_ZYJACYCH#</source>
        <translation>Number of living: #LICZBA_ZYJACYCH#</translation>
    </message>
    <message>
        <source>Liczba zmarłych: #LICZBA_ZMARLYCH#</source>
        <translation>Number of deceased: #LICZBA_ZMARLYCH#</translation>
    </message>
    <message>
        <source>Liczba pokoleń: przodków: #LICZBA_POKOLEN_PRZODKOW#, potomków: #LICZBA_POKOLEN_POTOMKOW#</source>
        <translation>Generations: ancestors: #LICZBA_POKOLEN_PRZODKOW#, descendants: #LICZBA_POKOLEN_POTOMKOW#</translation>
    </message>
    <message>
        <source>Data wydruku: #DATA#</source>
        <translation>Printing date: #DATA#</translation>
    </message>
    <message>
        <source>Rozmiar: #SZEROKOSC# x #WYSOKOSC#</source>
        <translation>Size: #SZEROKOSC# x #WYSOKOSC#</translation>
    </message>
    <message>
        <source>Autor: #AUTOR#</source>
        <translation>Author: #AUTOR#</translation>
    </message>
    <message>
        <source>Ustawienia drzewa</source>
        <translation>Tree settings</translation>
    </message>
    <message>
        <source>Ogólne</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Układ danych</source>
        <translation>Data layout</translation>
    </message>
    <message>
        <source>Nagłówek</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Stopka</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>Strona tytułowa</source>
        <translation>Title page</translation>
    </message>
    <message>
        <source>Strona tytułowa - parametry</source>
        <translation>Title page - parameters</translation>
    </message>
    <message>
        <source>Przywróć domyślne ustawienia</source>
        <translation>Restore the default settings</translation>
    </message>
    <message>
        <source>Zapisz ustawienia dla wszystkich widoków</source>
        <translation>Save the settings for all views</translation>
    </message>
    <message>
        <source>Zastosuj</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Wybierz z listy</source>
        <translation>Choose from the list</translation>
    </message>
    <message>
        <source>Osoba</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Oznaczenie</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>- Wybierz -</source>
        <translation>- Choose -</translation>
    </message>
    <message>
        <source>Potomków</source>
        <translation>Descendants</translation>
    </message>
    <message>
        <source>Przodków</source>
        <translation>Ancestors</translation>
    </message>
    <message>
        <source>Przodków i Potomków</source>
        <translation>Ancestors and Descendants</translation>
    </message>
    <message>
        <source>Przodków - układ wachlarza</source>
        <translation>Ancestors - fan layout</translation>
    </message>
    <message>
        <source>Potomków - struktura liniowa </source>
        <translation>Descendants - linear structure </translation>
    </message>
    <message>
        <source>Przodków - struktura liniowa</source>
        <translation>Ancestors - linear structure</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Zestaw parametrów</source>
        <translation>Parameter set</translation>
    </message>
    <message>
        <source> Odstępy pomiędzy</source>
        <translation> Spacing between</translation>
    </message>
    <message>
        <source>pokoleniami</source>
        <translation>generations</translation>
    </message>
    <message>
        <source>osobami</source>
        <translation>persons</translation>
    </message>
    <message>
        <source> Marginesy </source>
        <translation> Margins </translation>
    </message>
    <message>
        <source>Lewy i prawy</source>
        <translation>Left and right</translation>
    </message>
    <message>
        <source>Górny</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Dolny</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source> Zdjęcia </source>
        <translation> Pictures </translation>
    </message>
    <message>
        <source>zdjęcia domyślne</source>
        <translation>default pictures</translation>
    </message>
    <message>
        <source>zdjęcia domyślne i awatary, gdy brak zdjęć</source>
        <translation>default pictures, and avatars when there is no picture</translation>
    </message>
    <message>
        <source>awatary</source>
        <translation>avatars</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Pokaż zdjęcie nad danymi osoby</source>
        <translation>Show the picture above the person&apos;s data</translation>
    </message>
    <message>
        <source>Centruj dane osoby pod zdjęciem</source>
        <translation>Centre the person&apos;s data under the picture</translation>
    </message>
    <message>
        <source>Pokaż zdjęcie związku, gdy brakuje zdjęcia domyślnego osoby</source>
        <translation>Show the union picture when the person has no default picture</translation>
    </message>
    <message>
        <source>Maksymalna szerokość ramki opisu osoby</source>
        <translation>Maximum width of the person box</translation>
    </message>
    <message>
        <source>Ustaw tę wartość jako domyślną dla nowych widoków</source>
        <translation>Make this value the default for new views</translation>
    </message>
    <message>
        <source>Szerokość/Wysokość ramki na zdjęcie</source>
        <translation>Picture frame width/height</translation>
    </message>
    <message>
        <source>Wysokość linii z tytułem</source>
        <translation>Title line height</translation>
    </message>
    <message>
        <source>Wysokość linii z opisem</source>
        <translation>Description line height</translation>
    </message>
    <message>
        <source>Wysokość linii z opisem związku</source>
        <translation>Union description line height</translation>
    </message>
    <message>
        <source>Opis związku</source>
        <translation>Union description</translation>
    </message>
    <message>
        <source>w jednej linii (tylko daty)</source>
        <translation>in one line (dates only)</translation>
    </message>
    <message>
        <source>w dwóch liniach (daty i miejsca)</source>
        <translation>in two lines (dates and places)</translation>
    </message>
    <message>
        <source>Pokaż rodzeństwo wybranej osoby [drzewo przodków i potomków]</source>
        <translation>Show the chosen person&apos;s siblings [ancestors and descendants tree]</translation>
    </message>
    <message>
        <source>Pokaż potomków [drzewo przodków i potomków]</source>
        <translation>Show the descendants [ancestors and descendants tree]</translation>
    </message>
    <message>
        <source>Pokaż współmałżonków wybranej osoby [drzewo przodków i potomków]</source>
        <translation>Show the chosen person&apos;s spouses [ancestors and descendants tree]</translation>
    </message>
    <message>
        <source>Pokaż rodzeństwo współmałżonków wybranej osoby [drzewo przodków i potomków]</source>
        <translation>Show the siblings of the chosen person&apos;s spouses [ancestors and descendants tree]</translation>
    </message>
    <message>
        <source>Pokaż przodków współmałżonków wybranej osoby [drzewo przodków i potomków]</source>
        <translation>Show the ancestors of the chosen person&apos;s spouses [ancestors and descendants tree]</translation>
    </message>
    <message>
        <source>Pokaż dzieci i związki dzieci adopcyjnych</source>
        <translation>Show the children and unions of adopted children</translation>
    </message>
    <message>
        <source>Usuń z widoku nieokreślonych współmałżonków</source>
        <translation>Remove unknown spouses from the view</translation>
    </message>
    <message>
        <source>Pokaż przodków dwukrotnie, gdy małżonkowie (kuzyni) mają wspólnych przodków </source>
        <translation>Show ancestors twice when spouses (cousins) share ancestors </translation>
    </message>
    <message>
        <source>Pokaż wykres linii życia</source>
        <translation>Show the lifeline chart</translation>
    </message>
    <message>
        <source>Pokaż informację o rodzeństwie przodków oraz o rodzicach i rodzeństwie współmałżonków</source>
        <translation>Show the siblings of ancestors and the parents and siblings of spouses</translation>
    </message>
    <message>
        <source> Położenie przodka  / potomka </source>
        <translation> Position of ancestor  / descendant </translation>
    </message>
    <message>
        <source>góra</source>
        <translation>top</translation>
    </message>
    <message>
        <source>środek</source>
        <translation>middle</translation>
    </message>
    <message>
        <source>Układ drzewa pionowy</source>
        <translation>Vertical tree layout</translation>
    </message>
    <message>
        <source>Układ drzewa poziomy</source>
        <translation>Horizontal tree layout</translation>
    </message>
    <message>
        <source>Lustrzane odbicie</source>
        <translation>Mirror image</translation>
    </message>
    <message>
        <source>Treść</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Dodaj datę i godzinę wydruku</source>
        <translation>Add the printing date and time</translation>
    </message>
    <message>
        <source>Wyrównanie</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Lewo</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Środek</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Prawo</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Czcionka</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Styl</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Regularne</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Pogrubienie</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Kursywa</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Pogrubienie i kursywa</source>
        <translation>Bold and italic</translation>
    </message>
    <message>
        <source>Kolor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Rozmiar</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Imię i nazwisko probanta</source>
        <translation>Proband&apos;s name</translation>
    </message>
    <message>
        <source>Pełne dane probanta</source>
        <translation>Proband&apos;s full data</translation>
    </message>
    <message>
        <source>Typ drzewa</source>
        <translation>Tree type</translation>
    </message>
    <message>
        <source>Liczba pokoleń przodków</source>
        <translation>Number of ancestor generations</translation>
    </message>
    <message>
        <source>Liczba pokoleń potomków</source>
        <translation>Number of descendant generations</translation>
    </message>
    <message>
        <source>Liczba osób</source>
        <translation>Number of persons</translation>
    </message>
    <message>
        <source>Liczba kobiet</source>
        <translation>Number of women</translation>
    </message>
    <message>
        <source>Liczba mężczyzn</source>
        <translation>Number of men</translation>
    </message>
    <message>
        <source>Liczba żyjących</source>
        <translation>Number of living</translation>
    </message>
    <message>
        <source>Liczba zmarłych</source>
        <translation>Number of deceased</translation>
    </message>
    <message>
        <source>Szerokość wydruku</source>
        <translation>Printout width</translation>
    </message>
    <message>
        <source>Wysokość wydruku</source>
        <translation>Printout height</translation>
    </message>
    <message>
        <source>Autor (do ustawienia w ustawieniach programu)</source>
        <translation>Author (set in the program settings)</translation>
    </message>
    <message>
        <source>Data wydruku</source>
        <translation>Printing date</translation>
    </message>
    <message>
        <source>Wszystkie pola</source>
        <translation>All fields</translation>
    </message>
    <message>
        <source>Wstaw wartość domyślną</source>
        <translation>Insert the default value</translation>
    </message>
    <message>
        <source>Usuń aktualną wartość</source>
        <translation>Remove the current value</translation>
    </message>
    <message>
        <source>Wstaw pole</source>
        <translation>Insert field</translation>
    </message>
    <message>
        <source>Tytuł</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Podtytuł</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <source>Zdjęcie</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Sentencja</source>
        <translation>Motto</translation>
    </message>
    <message>
        <source>Metryka</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Czcionka dla tytułu</source>
        <translation>Title font</translation>
    </message>
    <message>
        <source>Czcionka dla podtytułu</source>
        <translation>Subtitle font</translation>
    </message>
    <message>
        <source>Czcionka dla sentencji</source>
        <translation>Motto font</translation>
    </message>
    <message>
        <source>Czcionka dla metryki</source>
        <translation>Record font</translation>
    </message>
    <message>
        <source>Przesunięcie</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>do lewej</source>
        <translation>left</translation>
    </message>
    <message>
        <source>do środka</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>do prawej</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Przesunięcie zdjęcia</source>
        <translation>Picture offset</translation>
    </message>
    <message>
        <source>Wysokość zdjęcia</source>
        <translation>Picture height</translation>
    </message>
    <message>
        <source>Szerokość strony tytułowej</source>
        <translation>Title page width</translation>
    </message>
    <message>
        <source>Pokaż linię rozdzielającą stronę tytułową i drzewo</source>
        <translation>Show the line between the title page and the tree</translation>
    </message>
    <message>
        <source>Kolor linii rozdzielającej</source>
        <translation>Separator line colour</translation>
    </message>
    <message>
        <source>Data aktualizacji</source>
        <translation>Update date</translation>
    </message>
    <message>
        <source>Czy chcesz zmienić nazwę drzewa na:

</source>
        <translation>Do you want to rename the tree to:

</translation>
    </message>
    <message>
        <source>Zdjęcia (*.jpg *.jpeg *.png *.bmp)</source>
        <translation>Pictures (*.jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Resetuj</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Oblicz</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Szerokość etykiety [Struktura liniowa]</source>
        <translation>Label width [Linear structure]</translation>
    </message>
    <message>
        <source>Liczba wyświetlanych linii opisu</source>
        <translation>Number of description lines shown</translation>
    </message>
    <message>
        <source> Wyświetlaj zdjęcie</source>
        <translation> Show picture</translation>
    </message>
    <message>
        <source>dół</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>lewo</source>
        <translation>left</translation>
    </message>
    <message>
        <source>prawo</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Włącz układ pionowo poziomy</source>
        <translation>Turn on the vertical-horizontal layout</translation>
    </message>
    <message>
        <source>Układaj w wierszu lub kolumnie tylko dzieci bez współmałżonków</source>
        <translation>Put only children without spouses in a row or column</translation>
    </message>
    <message>
        <source>W układzie pionowo poziomym dzieci osoby stoją w jednym wierszu lub w jednej kolumnie.</source>
        <translation>In the vertical-horizontal layout a person&apos;s children stand in one row or one column.</translation>
    </message>
</context>
<context>
    <name>TFormGenerujRaportPostep</name>
    <message>
        <source>Generowanie raportu</source>
        <translation>Generating the report</translation>
    </message>
    <message>
        <source>Postęp</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>TFormInsertSymbol</name>
    <message>
        <source>Wstaw symbol</source>
        <translation>Insert symbol</translation>
    </message>
    <message>
        <source>Zakres</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Wstawiane</source>
        <translation>Inserted</translation>
    </message>
    <message>
        <source>Wstaw</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Wstaw i zamknij</source>
        <translation>Insert and close</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormKalendarz</name>
    <message>
        <source>Kalkulator dat</source>
        <translation>Date calculator</translation>
    </message>
    <message>
        <source>Data początkowa</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Data końcowa</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Oblicz datę końcową</source>
        <translation>Calculate the end date</translation>
    </message>
    <message>
        <source>Oblicz datę początkową</source>
        <translation>Calculate the start date</translation>
    </message>
    <message>
        <source>Wylicz różnicę</source>
        <translation>Calculate the difference</translation>
    </message>
    <message>
        <source> Różnica </source>
        <translation> Difference </translation>
    </message>
    <message>
        <source>Lata</source>
        <translation>Years</translation>
    </message>
    <message>
        <source>Miesiące</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>Dnie</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Liczba miesięcy:</source>
        <translation>Number of months:</translation>
    </message>
    <message>
        <source>Liczba dni:</source>
        <translation>Number of days:</translation>
    </message>
    <message>
        <source>Aby wyświetlić kalkulator dat np. z formularza osoby, kliknij klawisz F7</source>
        <translation>To show the date calculator, e.g. from the person form, press the F7 key</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormKalkulatorPokre</name>
    <message>
        <source>Kalkulator pokrewieństwa</source>
        <translation>Relationship calculator</translation>
    </message>
    <message>
        <source>Wybierz</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source> Pierwsza osoba </source>
        <translation> First person </translation>
    </message>
    <message>
        <source> Druga osoba </source>
        <translation> Second person </translation>
    </message>
    <message>
        <source>Oblicz</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source> Wyniki </source>
        <translation> Results </translation>
    </message>
    <message>
        <source>Pokaż raport pełny</source>
        <translation>Show full report</translation>
    </message>
    <message>
        <source>Pokaż raport skrócony</source>
        <translation>Show short report</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormKartaGrobu</name>
    <message>
        <source>Trwały</source>
        <translation>Permanent</translation>
    </message>
    <message>
        <source>Ziemny</source>
        <translation>Earth</translation>
    </message>
    <message>
        <source>Nagrobek dziecięcy</source>
        <translation>Child&apos;s grave</translation>
    </message>
    <message>
        <source>Pojedynczy</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Podwójny</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Rodzinny</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Masowy</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>Nieznanego żołnierza</source>
        <translation>Unknown soldier&apos;s</translation>
    </message>
    <message>
        <source>Marmur</source>
        <translation>Marble</translation>
    </message>
    <message>
        <source>Wapień</source>
        <translation>Limestone</translation>
    </message>
    <message>
        <source>Granit</source>
        <translation>Granite</translation>
    </message>
    <message>
        <source>Lastriko</source>
        <translation>Terrazzo</translation>
    </message>
    <message>
        <source>Piaskowiec</source>
        <translation>Sandstone</translation>
    </message>
    <message>
        <source>Kamień łamany</source>
        <translation>Rubble stone</translation>
    </message>
    <message>
        <source>Łupka</source>
        <translation>Slate</translation>
    </message>
    <message>
        <source>Konglomerat</source>
        <translation>Conglomerate</translation>
    </message>
    <message>
        <source>Trawertyn</source>
        <translation>Travertine</translation>
    </message>
    <message>
        <source>Kompozyt</source>
        <translation>Composite</translation>
    </message>
    <message>
        <source>Wyznaniowy</source>
        <translation>Denominational</translation>
    </message>
    <message>
        <source>Wielowyznaniowy</source>
        <translation>Multi-denominational</translation>
    </message>
    <message>
        <source>Świecki</source>
        <translation>Secular</translation>
    </message>
    <message>
        <source>Przyklasztorny</source>
        <translation>Monastery</translation>
    </message>
    <message>
        <source>Prywatny (szlachecki)</source>
        <translation>Private (noble)</translation>
    </message>
    <message>
        <source>Wojenny (Wojskowy)</source>
        <translation>War (military)</translation>
    </message>
    <message>
        <source>Szpitalny</source>
        <translation>Hospital</translation>
    </message>
    <message>
        <source>Więzienny</source>
        <translation>Prison</translation>
    </message>
    <message>
        <source>Epidemiczny</source>
        <translation>Epidemic</translation>
    </message>
    <message>
        <source>Osób zasłużonych</source>
        <translation>Of distinguished persons</translation>
    </message>
    <message>
        <source>Symboliczny</source>
        <translation>Symbolic</translation>
    </message>
    <message>
        <source>Pariafialny</source>
        <translation>Parish</translation>
    </message>
    <message>
        <source>Komunalny</source>
        <translation>Municipal</translation>
    </message>
    <message>
        <source>Śródmiejski</source>
        <translation>Inner-town</translation>
    </message>
    <message>
        <source>Śródwiejski</source>
        <translation>Inner-village</translation>
    </message>
    <message>
        <source>Poza obrębem miejscowości</source>
        <translation>Outside the locality</translation>
    </message>
    <message>
        <source>&amp;Multimedia</source>
        <translation>&amp;Multimedia</translation>
    </message>
    <message>
        <source>Nazwa grobu</source>
        <translation>Grave name</translation>
    </message>
    <message>
        <source>Charakterystyka</source>
        <translation>Characteristics</translation>
    </message>
    <message>
        <source>Wybierz</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Lokalizacja</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Numer karty</source>
        <translation>Card number</translation>
    </message>
    <message>
        <source>Szerokość geogr.</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Długość geogr.</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>   Cmentarz  </source>
        <translation>   Cemetery  </translation>
    </message>
    <message>
        <source>Wczytaj dane cmentarz [adres i typ]</source>
        <translation>Load the cemetery&apos;s data [address and type]</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Opis osoby</source>
        <translation>Person</translation>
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
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Wybierz osobę z listy</source>
        <translation>Choose a person from the list</translation>
    </message>
    <message>
        <source>Dotyczy</source>
        <translation>Concerns</translation>
    </message>
    <message>
        <source>Inskrypcja</source>
        <translation>Inscription</translation>
    </message>
    <message>
        <source>Opiekun grobu</source>
        <translation>Grave keeper</translation>
    </message>
    <message>
        <source>Opłacony do</source>
        <translation>Paid until</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Dodatkowe informacje o grobie</source>
        <translation>More about the grave</translation>
    </message>
</context>
<context>
    <name>TFormKomentarzeLista</name>
    <message>
        <source>Lista komentarzy</source>
        <translation>List of comments</translation>
    </message>
    <message>
        <source> Podgląd </source>
        <translation> Preview </translation>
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
        <source>Nowy</source>
        <translation>New</translation>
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
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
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
    <name>TFormKorektaDanych</name>
    <message>
        <source>Korekta danych</source>
        <translation>Data corrections</translation>
    </message>
    <message>
        <source> Zaznacz co ma być wykonane  </source>
        <translation> Tick what is to be done  </translation>
    </message>
    <message>
        <source>Uporządkuj dzieci w związkach według daty urodzenia</source>
        <translation>Order the children of unions by date of birth</translation>
    </message>
    <message>
        <source>Uporządkuj związki osób według daty zawarcia małżeństwa</source>
        <translation>Order the unions of persons by date of marriage</translation>
    </message>
    <message>
        <source>rosnąco</source>
        <translation>ascending</translation>
    </message>
    <message>
        <source>malejąco</source>
        <translation>descending</translation>
    </message>
    <message>
        <source>Zmień pierwszą literę nazwiska i nazwiska rodowego na dużą</source>
        <translation>Capitalize the first letter of the surname and the family name</translation>
    </message>
    <message>
        <source>Zmień pierwszą literę imion na dużą</source>
        <translation>Capitalize the first letter of the given names</translation>
    </message>
    <message>
        <source>Usuń zawartość pola [Rodzina] (osoby, związki, widoki, karty grobów, zdjęcia grupowe)</source>
        <translation>Clear the [Family] field (persons, unions, views, grave cards, group photos)</translation>
    </message>
    <message>
        <source>Zamień nazwisko i nazwisko rodowe na duże litery</source>
        <translation>Change the surname and the family name to upper case</translation>
    </message>
    <message>
        <source>Zamień imiona na duże litery</source>
        <translation>Change the given names to upper case</translation>
    </message>
    <message>
        <source>Zamień nazwisko i nazwisko rodowe na małe litery</source>
        <translation>Change the surname and the family name to lower case</translation>
    </message>
    <message>
        <source>Zamień imiona na małe litery</source>
        <translation>Change the given names to lower case</translation>
    </message>
    <message>
        <source>Ustaw wartość w polu [Data aktualizacji] (osoby, związki) na</source>
        <translation>Set the [Update date] field (persons, unions) to</translation>
    </message>
    <message>
        <source>Ustaw wartość w polu [Data wprowadzenia] (osoby, związki) na </source>
        <translation>Set the [Entry date] field (persons, unions) to </translation>
    </message>
    <message>
        <source>Wykonaj</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormKronika</name>
    <message>
        <source>Kronika rodzinna - Strona tytułowa</source>
        <translation>Family chronicle - Title page</translation>
    </message>
    <message>
        <source>Kronika rodzinna - Od Autora</source>
        <translation>Family chronicle - From the author</translation>
    </message>
    <message>
        <source>Kronika rodzinna - Wstęp</source>
        <translation>Family chronicle - Introduction</translation>
    </message>
    <message>
        <source>Kronika rodzinna - Osoby</source>
        <translation>Family chronicle - Persons</translation>
    </message>
    <message>
        <source>Kronika rodzinna - Związki</source>
        <translation>Family chronicle - Unions</translation>
    </message>
    <message>
        <source>Kronika rodzinna - Zakończenie</source>
        <translation>Family chronicle - Ending</translation>
    </message>
    <message>
        <source>Kronika rodzinna</source>
        <translation>Family chronicle</translation>
    </message>
    <message>
        <source>Folder na pliki Kroniki rodzinnej</source>
        <translation>Folder of the family chronicle&apos;s files</translation>
    </message>
    <message>
        <source>Nazwa pliku PDF z kroniką</source>
        <translation>Name of the chronicle&apos;s PDF file</translation>
    </message>
    <message>
        <source>Nagłówek</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Kronika rodzinna ....</source>
        <translation>Family chronicle ....</translation>
    </message>
    <message>
        <source>Edytuj ...</source>
        <translation>Edit ...</translation>
    </message>
    <message>
        <source>Strona tytułowa</source>
        <translation>Title page</translation>
    </message>
    <message>
        <source>Spis treści</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Od autora</source>
        <translation>From the author</translation>
    </message>
    <message>
        <source>Wstęp</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Historia rodziny</source>
        <translation>Family history</translation>
    </message>
    <message>
        <source>Wstęp do wykazu osób</source>
        <translation>Introduction to the list of persons</translation>
    </message>
    <message>
        <source>Wykaz osób</source>
        <translation>List of persons</translation>
    </message>
    <message>
        <source>Wstęp do wykazu związków</source>
        <translation>Introduction to the list of unions</translation>
    </message>
    <message>
        <source>Wykaz związków</source>
        <translation>List of unions</translation>
    </message>
    <message>
        <source>Monografie</source>
        <translation>Monographs</translation>
    </message>
    <message>
        <source>Zdarzeń z historii rodziny</source>
        <translation>Family-history events</translation>
    </message>
    <message>
        <source>Osób</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>Związków</source>
        <translation>Unions</translation>
    </message>
    <message>
        <source>Widoków drzew</source>
        <translation>Tree views</translation>
    </message>
    <message>
        <source>Miejsc</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Zdjęcia grupowe</source>
        <translation>Group photos</translation>
    </message>
    <message>
        <source>Format pionowy 1/2 A4</source>
        <translation>Portrait 1/2 A4</translation>
    </message>
    <message>
        <source>Karty grobów</source>
        <translation>Grave cards</translation>
    </message>
    <message>
        <source>Źródła</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>Indeks osób [tylko gdy generowany jest wykaz osób]</source>
        <translation>Index of persons [only with the list of persons]</translation>
    </message>
    <message>
        <source>Załączniki (pliki PDF z karty Lista załączników)</source>
        <translation>Attachments (PDF files of the tab List of attachments)</translation>
    </message>
    <message>
        <source>Zakończenie</source>
        <translation>Ending</translation>
    </message>
    <message>
        <source>Zakres danych [Rozdziały]</source>
        <translation>Data scope [Chapters]</translation>
    </message>
    <message>
        <source>Dodaj plik PDF</source>
        <translation>Add PDF file</translation>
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
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Plik PDF</source>
        <translation>PDF file</translation>
    </message>
    <message>
        <source>Lista załączników (pliki PDF)</source>
        <translation>List of attachments (PDF files)</translation>
    </message>
    <message>
        <source>Margines lewy</source>
        <translation>Left margin</translation>
    </message>
    <message>
        <source>zakres od 5 mm do 50 mm</source>
        <translation>range 5 mm to 50 mm</translation>
    </message>
    <message>
        <source>Margines prawy</source>
        <translation>Right margin</translation>
    </message>
    <message>
        <source>Wczytaj do kroniki tylko zdjęcia o rozmiarze mniejszym niż</source>
        <translation>Take into the chronicle only pictures smaller than</translation>
    </message>
    <message>
        <source>Numeracja rzymska</source>
        <translation>Roman numbering</translation>
    </message>
    <message>
        <source>Sortuj osoby według pola Identyfikator</source>
        <translation>Sort persons by the field Identifier</translation>
    </message>
    <message>
        <source>Sortuj związki według pola Identyfikator</source>
        <translation>Sort unions by the field Identifier</translation>
    </message>
    <message>
        <source>Dodaj do nagłówka kroniki tytuł rozdziału</source>
        <translation>Add the chapter&apos;s title to the chronicle&apos;s header</translation>
    </message>
    <message>
        <source>Ustaw nagłówek na środku strony</source>
        <translation>Centre the header on the page</translation>
    </message>
    <message>
        <source>Ustaw stopkę [numer strony] na środku strony</source>
        <translation>Centre the footer [page number] on the page</translation>
    </message>
    <message>
        <source>Dodaj do numeru strony aktualną datę</source>
        <translation>Add today&apos;s date to the page number</translation>
    </message>
    <message>
        <source>Pokaż datę w stopce na stronie tytułowej</source>
        <translation>Show the date in the title page&apos;s footer</translation>
    </message>
    <message>
        <source>Dodaj tło to stron kroniki</source>
        <translation>Add a background to the chronicle&apos;s pages</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Akcja: </source>
        <translation>Action: </translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Dostosuj zakres i sposób prezentacji danych o osobach i związkach ...</source>
        <translation>Adjust the scope and presentation of the data of persons and unions ...</translation>
    </message>
    <message>
        <source>Ogranicz dane</source>
        <translation>Restrict the data</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>do wybranych rodzin</source>
        <translation>to the chosen families</translation>
    </message>
    <message>
        <source>do wybrango widoku</source>
        <translation>to the chosen view</translation>
    </message>
    <message>
        <source>Wybierz</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Pokaż kronikę po wygenerowaniu</source>
        <translation>Show the chronicle when it is generated</translation>
    </message>
    <message>
        <source>Pokaż folder z kronikami</source>
        <translation>Show the chronicles&apos; folder</translation>
    </message>
    <message>
        <source>Generuj</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Pliki PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>W programie nie zdefiniowano żadngo widoku!</source>
        <translation>No view is defined in the program!</translation>
    </message>
</context>
<context>
    <name>TFormKvView</name>
    <message>
        <source>Ogólne</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Strona startowa</source>
        <translation>Start page</translation>
    </message>
    <message>
        <source>Pokaż folder</source>
        <translation>Show folder</translation>
    </message>
    <message>
        <source>Strona startowa przeglądarki</source>
        <translation>Viewer start page</translation>
    </message>
    <message>
        <source>Nazwa pliku</source>
        <translation>File name</translation>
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
        <source>Utwórz plik lub wybierz istniejący</source>
        <translation>Create a file or choose an existing one</translation>
    </message>
    <message>
        <source>Pokaż okno startowe na całym ekranie</source>
        <translation>Show the start window full screen</translation>
    </message>
    <message>
        <source>Pokaż formularz rodzinny osoby</source>
        <translation>Show the person&apos;s family form</translation>
    </message>
    <message>
        <source>Wybierz z listy</source>
        <translation>Choose from the list</translation>
    </message>
    <message>
        <source>Dodaj listę zestawów parametrów dla kolumn</source>
        <translation>Add the list of column parameter sets</translation>
    </message>
    <message>
        <source>Dodaj listę zdefiniowanych filtrów</source>
        <translation>Add the list of defined filters</translation>
    </message>
    <message>
        <source>Dodaj do nazwy pliku nazwę rodziny lub nazwę widoku</source>
        <translation>Add the family name or the view name to the file name</translation>
    </message>
    <message>
        <source>Dodaj do nazwy pliku nazwę widoku</source>
        <translation>Add the view name to the file name</translation>
    </message>
    <message>
        <source>Dodaj do nazwy pliku datę i czas utworzenia</source>
        <translation>Add the creation date and time to the file name</translation>
    </message>
    <message>
        <source>Dodaj do nazwy folderu z plikami multimedialnymi datę i czas utworzenia</source>
        <translation>Add the creation date and time to the multimedia folder name</translation>
    </message>
    <message>
        <source>  Ograniczenie danych </source>
        <translation>  Data limitation </translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>dla rodzin</source>
        <translation>for families</translation>
    </message>
    <message>
        <source>dla widoku drzewa</source>
        <translation>for a tree view</translation>
    </message>
    <message>
        <source>Wybierz</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Profil eksportu danych</source>
        <translation>Data export profile</translation>
    </message>
    <message>
        <source>Wybierz profil</source>
        <translation>Choose a profile</translation>
    </message>
    <message>
        <source>Pełny</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Publiczny</source>
        <translation>Public</translation>
    </message>
    <message>
        <source>Ograniczony</source>
        <translation>Limited</translation>
    </message>
    <message>
        <source>Użytkownika</source>
        <translation>User&apos;s</translation>
    </message>
    <message>
        <source>Dostosuj ...</source>
        <translation>Adjust ...</translation>
    </message>
    <message>
        <source>Ustawienia serwisu Rodelia </source>
        <translation>Rodelia service settings </translation>
    </message>
    <message>
        <source>Nazwa konta</source>
        <translation>Account name</translation>
    </message>
    <message>
        <source>Adres e-mail</source>
        <translation>E-mail address</translation>
    </message>
    <message>
        <source>Hasło</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Nie masz konta? &lt;a href=&quot;rejestracja&quot;&gt;Załóż&lt;/a&gt;</source>
        <translation>No account? &lt;a href=&quot;rejestracja&quot;&gt;Register&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Generuj</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Wybierz katalog</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>Folder gdzie zostaną umieszczone pliki Przeglądarki KV</source>
        <translation>Folder where the KV Viewer files will be placed</translation>
    </message>
    <message>
        <source>Dozodizadevu RU</source>
        <translation>Dozodizadevu RU</translation>
    </message>
    <message>
        <source>Folder na dane w formacie KV</source>
        <translation>Folder for the data in KV format</translation>
    </message>
    <message>
        <source>Eksport danych w formacie KV</source>
        <translation>Data export in KV format</translation>
    </message>
    <message>
        <source>Eksport danych do serwisu Rodelia</source>
        <translation>Data export to the Rodelia service</translation>
    </message>
    <message>
        <source>Eksportuj</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>W programie nie zdefiniowano żadngo widoku!</source>
        <translation>No view has been defined in the program!</translation>
    </message>
    <message>
        <source>Nazwa pliku startowego</source>
        <translation>Start file name</translation>
    </message>
    <message>
        <source>Pliki RVF (*.rvf)</source>
        <translation>RVF files (*.rvf)</translation>
    </message>
    <message>
        <source>Czy chcesz usunąć plik: </source>
        <translation>Do you want to delete the file: </translation>
    </message>
    <message>
        <source>Dalej</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Wskaż prawidłowy katalog!</source>
        <translation>Choose a valid folder!</translation>
    </message>
    <message>
        <source>Tego łącza nie można otworzyć: %1</source>
        <translation>This link cannot be opened: %1</translation>
    </message>
    <message>
        <source>Eksport danych do pliku w formacie KV (*.kv)</source>
        <translation>Data export to a KV format file (*.kv)</translation>
    </message>
</context>
<context>
    <name>TFormListaOsob</name>
    <message>
        <source>LP</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Nazwisko i imię</source>
        <translation>Surname and first name</translation>
    </message>
    <message>
        <source>Płeć</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>ID / Id</source>
        <translation>ID / Id</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Data ur.</source>
        <translation>Birth date</translation>
    </message>
    <message>
        <source>Miejsce ur.</source>
        <translation>Birth place</translation>
    </message>
    <message>
        <source>Data zg.</source>
        <translation>Death date</translation>
    </message>
    <message>
        <source>Miejsce zg.</source>
        <translation>Death place</translation>
    </message>
    <message>
        <source>Rodzice</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>Przyrostek</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>Mąż</source>
        <translation>Husband</translation>
    </message>
    <message>
        <source>Żona</source>
        <translation>Wife</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Wybierz osobę</source>
        <translation>Choose a person</translation>
    </message>
    <message>
        <source>Pokaż tylko osoby spełniające kryteria</source>
        <translation>Show only persons meeting the criteria</translation>
    </message>
    <message>
        <source>ID / Identyfikator</source>
        <translation>ID / Identifier</translation>
    </message>
    <message>
        <source>Nazwisko | Imię | Rodowe</source>
        <translation>Surname | First name | Maiden name</translation>
    </message>
    <message>
        <source>Imię ojca | Imię matki</source>
        <translation>Father&apos;s first name | Mother&apos;s first name</translation>
    </message>
    <message>
        <source>Osoby zmarłe</source>
        <translation>Deceased persons</translation>
    </message>
    <message>
        <source>Kobiety</source>
        <translation>Women</translation>
    </message>
    <message>
        <source>Mężczyżni</source>
        <translation>Men</translation>
    </message>
    <message>
        <source>Znajdź (F2)</source>
        <translation>Find (F2)</translation>
    </message>
    <message>
        <source>Wyczyść (F10)</source>
        <translation>Clear (F10)</translation>
    </message>
    <message>
        <source>UWAGA! Lista może nie zawierać wszystkich osób. Wciśnij klawisz F10.</source>
        <translation>NOTE! The list may not hold all persons. Press F10.</translation>
    </message>
    <message>
        <source>Pokaż tylko związki spełniające kryteria</source>
        <translation>Show only unions meeting the criteria</translation>
    </message>
    <message>
        <source>UWAGA! Lista może nie zawierać wszystkich związków. Wciśnij klawisz F10.</source>
        <translation>NOTE! The list may not hold all unions. Press F10.</translation>
    </message>
    <message>
        <source>Lista wyników dla miejsca</source>
        <translation>Results for the place</translation>
    </message>
    <message>
        <source>Dodaj nową osobę ...</source>
        <translation>Add a new person ...</translation>
    </message>
    <message>
        <source>Wybierz</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Wybierz z listy</source>
        <translation>Choose from the list</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas inicjacji listy!</source>
        <translation>An error occurred while preparing the list!</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas inicjacji listy: </source>
        <translation>An error occurred while preparing the list: </translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas wyświetlania danych na liście: </source>
        <translation>An error occurred while showing the data in the list: </translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas ładowania listy zwiazków. Dane: </source>
        <translation>An error occurred while loading the union list. Data: </translation>
    </message>
    <message>
        <source>Wystąpił błąd czyszczenia listy: </source>
        <translation>An error occurred while clearing the list: </translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas sortowania danych osób [ColumnClick]!</source>
        <translation>An error occurred while sorting the persons [ColumnClick]!</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas wyboru elementu z listy!</source>
        <translation>An error occurred while choosing from the list!</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas generowania podglądu danych osoby!</source>
        <translation>An error occurred while making the person&apos;s preview!</translation>
    </message>
</context>
<context>
    <name>TFormMiejsceEdycja</name>
    <message>
        <source>Cmentarz</source>
        <translation>Cemetery</translation>
    </message>
    <message>
        <source>Dom</source>
        <translation>House</translation>
    </message>
    <message>
        <source>Gospodarstwo</source>
        <translation>Farm</translation>
    </message>
    <message>
        <source>Jednostka Wojskowa</source>
        <translation>Military Unit</translation>
    </message>
    <message>
        <source>Kościół</source>
        <translation>Church</translation>
    </message>
    <message>
        <source>Miejscowość</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Obiekt Wyznaniowy</source>
        <translation>Religious Building</translation>
    </message>
    <message>
        <source>Obóz Koncentracyjny</source>
        <translation>Concentration Camp</translation>
    </message>
    <message>
        <source>Organ Adminstracyjny</source>
        <translation>Administrative Body</translation>
    </message>
    <message>
        <source>Ośrodek Edukacyjny</source>
        <translation>Educational Centre</translation>
    </message>
    <message>
        <source>Pole Bitwy</source>
        <translation>Battlefield</translation>
    </message>
    <message>
        <source>Synagoga</source>
        <translation>Synagogue</translation>
    </message>
    <message>
        <source>Szkoła</source>
        <translation>School</translation>
    </message>
    <message>
        <source>Szpital</source>
        <translation>Hospital</translation>
    </message>
    <message>
        <source>Sąd</source>
        <translation>Court</translation>
    </message>
    <message>
        <source>Świątynia</source>
        <translation>Temple</translation>
    </message>
    <message>
        <source>Uniwersytet</source>
        <translation>University</translation>
    </message>
    <message>
        <source>Urząd Miejski</source>
        <translation>Town Hall</translation>
    </message>
    <message>
        <source>Zakład Karny</source>
        <translation>Prison</translation>
    </message>
    <message>
        <source>Zakład Zdrowotny</source>
        <translation>Health Centre</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>&amp;Multimedia</source>
        <translation>&amp;Multimedia</translation>
    </message>
    <message>
        <source>Edycja miejsca</source>
        <translation>Edit place</translation>
    </message>
    <message>
        <source>Pokaż miejsce na mapie</source>
        <translation>Look the place up on the map</translation>
    </message>
    <message>
        <source>Nazwa miejsca</source>
        <translation>Place name</translation>
    </message>
    <message>
        <source>Kategoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>  Szczegóły  </source>
        <translation>  Details  </translation>
    </message>
    <message>
        <source>Ulica</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Numer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Kod</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Poczta</source>
        <translation>Post office</translation>
    </message>
    <message>
        <source>Woj. / stan</source>
        <translation>Province / state</translation>
    </message>
    <message>
        <source>Państwo</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Parafia</source>
        <translation>Parish</translation>
    </message>
    <message>
        <source>Szerokość geogr.</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Długość geogr.</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>wyszukaj w LocationIQ</source>
        <translation>look up in LocationIQ</translation>
    </message>
    <message>
        <source>Funkcja pobiera z systemu LocationIQ współrzędne geograficzne dla zadanego miejsca (Ustawienia programu)</source>
        <translation>Fetches the geographic coordinates of the place from LocationIQ (program settings)</translation>
    </message>
</context>
<context>
    <name>TFormMonitorKV</name>
    <message>
        <source>Kalendarz rocznic  - Konfiguracja</source>
        <translation>Anniversary calendar  - Configuration</translation>
    </message>
    <message>
        <source>Włącz przypominanie o rocznicach</source>
        <translation>Turn on the anniversary reminder</translation>
    </message>
    <message>
        <source>Jeżeli opcja będzie włączona, to program po każdym uruchomieniu systemu operacyjnego sprawdzi, czy w ciągu najbliższych dni jakakolwiek osoba  </source>
        <translation>When this option is on, after every start of the operating system the program checks whether within the coming days anybody  </translation>
    </message>
    <message>
        <source>będzie obchodziła dowolną z poniżej zaznaczonych rocznic.&lt;BR&gt;Jeżeli tak, to zostanie wyświetlony odpowiedni komunikat i użytkownik będzie mógł </source>
        <translation>celebrates any of the anniversaries ticked below.&lt;BR&gt;If so, a message is shown and the user can </translation>
    </message>
    <message>
        <source>obejrzeć szczegółowe zestawienie rocznic. </source>
        <translation>look at the detailed list of anniversaries. </translation>
    </message>
    <message>
        <source>  Zakres     </source>
        <translation>  Scope     </translation>
    </message>
    <message>
        <source>Rocznica urodzin</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <source>Imieniny</source>
        <translation>Name days</translation>
    </message>
    <message>
        <source>Rocznica zawarcia związku</source>
        <translation>Union anniversary</translation>
    </message>
    <message>
        <source>Rocznica zgonu</source>
        <translation>Death anniversary</translation>
    </message>
    <message>
        <source>Tylko dla żyjących</source>
        <translation>Only for the living</translation>
    </message>
    <message>
        <source>Tylko osoby z ustawioną opcją Przypomnij o rocznicach</source>
        <translation>Only persons with the option Remind of anniversaries set</translation>
    </message>
    <message>
        <source>Liczba najbliższych dni do sprawdzenia</source>
        <translation>Number of coming days to check</translation>
    </message>
    <message>
        <source>Pokaż także minione rocznice (z ostatnich 5 dni)</source>
        <translation>Also show past anniversaries (of the last 5 days)</translation>
    </message>
    <message>
        <source>Tylko okrągłe rocznice (podzielne przez 5 oraz 1 i 18 dla urodzin)</source>
        <translation>Only round anniversaries (divisible by 5, and 1 and 18 for birthdays)</translation>
    </message>
    <message>
        <source>Zastosuj</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormMultimediaEdycja</name>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Domyślne [Profilowe]</source>
        <translation>Default [Profile]</translation>
    </message>
    <message>
        <source>Prywatne</source>
        <translation>Private</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Zdjęcie</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Muzyka</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Wideo</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Strona WWW</source>
        <translation>Web page</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Kategoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Plik</source>
        <translation>File</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>  Podgląd zdjęcia  </source>
        <translation>  Photo preview  </translation>
    </message>
    <message>
        <source>Powiększ / Pokaż</source>
        <translation>Enlarge / Show</translation>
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
        <source>Zdjęcia (*.jpg *.jpeg *.jfif *.bmp *.png *.gif);;Nagranie dźwiękowe (*.mp3 *.waw *.mid);;Video (*.mpg *.mpeg *.avi);;Inne (*)</source>
        <translation>Photos (*.jpg *.jpeg *.jfif *.bmp *.png *.gif);;Sound recording (*.mp3 *.waw *.mid);;Video (*.mpg *.mpeg *.avi);;Other (*)</translation>
    </message>
</context>
<context>
    <name>TFormOdwolanie</name>
    <message>
        <source>niska</source>
        <translation>low</translation>
    </message>
    <message>
        <source>średnia</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>wysoka</source>
        <translation>high</translation>
    </message>
    <message>
        <source>bardzo wysoka</source>
        <translation>very high</translation>
    </message>
    <message>
        <source>urodzenia</source>
        <translation>birth</translation>
    </message>
    <message>
        <source>chrztu</source>
        <translation>baptism</translation>
    </message>
    <message>
        <source>zgonu</source>
        <translation>death</translation>
    </message>
    <message>
        <source>pochówku</source>
        <translation>burial</translation>
    </message>
    <message>
        <source>małżeństwa</source>
        <translation>marriage</translation>
    </message>
    <message>
        <source>rozwodu</source>
        <translation>divorce</translation>
    </message>
    <message>
        <source>Tego pliku lub adresu nie można otworzyć: %1</source>
        <translation>This file or address cannot be opened: %1</translation>
    </message>
    <message>
        <source>Edycja odwołania</source>
        <translation>Citation editing</translation>
    </message>
    <message>
        <source> Odwołanie do źródła  </source>
        <translation> Source citation  </translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Źródło</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Dotyczy</source>
        <translation>Concerns</translation>
    </message>
    <message>
        <source>Wiarygodność</source>
        <translation>Reliability</translation>
    </message>
    <message>
        <source>Nr aktu/dokumentu </source>
        <translation>Record/document no. </translation>
    </message>
    <message>
        <source>Strona</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Format daty: dd-mm-rrrr, mm-rrrr, rrrr</source>
        <translation>Date format: dd-mm-yyyy, mm-yyyy, yyyy</translation>
    </message>
    <message>
        <source>Formularz wprowadzania daty</source>
        <translation>Date entry form</translation>
    </message>
    <message>
        <source>Data dokonania wpisu</source>
        <translation>Date of the entry</translation>
    </message>
    <message>
        <source>Pokaż zdjęcie / skan / stronę WWW</source>
        <translation>Show the photo / scan / web page</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Skanuj</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Zdjęcie / skan / URL #1</source>
        <translation>Photo / scan / URL #1</translation>
    </message>
    <message>
        <source>Zdjęcie / skan / URL #2</source>
        <translation>Photo / scan / URL #2</translation>
    </message>
    <message>
        <source>Wskaż zdjęcie lub skan dokumentu</source>
        <translation>Choose a photo or a scan of the document</translation>
    </message>
    <message>
        <source>Tekst</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Prywatne</source>
        <translation>Private</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormPoleTekstowe</name>
    <message>
        <source>Wprowadzono zmiany. Czy chcesz je zapisać?</source>
        <translation>Changes were made. Do you want to save them?</translation>
    </message>
    <message>
        <source>Uwaga!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Dane tekstowe</source>
        <translation>Text data</translation>
    </message>
    <message>
        <source>Tytuł</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Zastosuj</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormPoleWlasciwosciPliku</name>
    <message>
        <source>Nazwa pliku z danymi</source>
        <translation>Name of the data file</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Nazwa pliku z danymi w kopii Online</source>
        <translation>Name of the data file in the online backup</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Zamień</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Nazwa rodziny</source>
        <translation>Family name</translation>
    </message>
    <message>
        <source>&amp;Usuń</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Usuń odwołania do wybranej na liście rodziny</source>
        <translation>Remove the references to the family chosen in the list</translation>
    </message>
    <message>
        <source>Utwórz listę na podstawie wpisów z pola Rodzina /osoby, związki, karty grobu, itd./</source>
        <translation>Build the list from the entries of the Family field /persons, unions, grave cards, etc./</translation>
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
        <source>Lista rodzin</source>
        <translation>List of families</translation>
    </message>
    <message>
        <source>Ogólne</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Właściwości pliku bazy danych</source>
        <translation>Database file properties</translation>
    </message>
    <message>
        <source>Czy chcesz zamienić nazwę [%1] na [%2]?</source>
        <translation>Do you want to replace the name [%1] with [%2]?</translation>
    </message>
    <message>
        <source>Czy chcesz usunąć wpis [%1]?</source>
        <translation>Do you want to delete the entry [%1]?</translation>
    </message>
    <message>
        <source>Czy chcesz usunąć wszystkie odwołania do rodziny [%1]?</source>
        <translation>Do you want to remove all references to the family [%1]?</translation>
    </message>
</context>
<context>
    <name>TFormPwiekszenie</name>
    <message>
        <source>Zmieniać można tylko pliki w folderze multimediów. Ten plik leży poza nim:
%1</source>
        <translation>Only files in the multimedia folder can be changed. This file lies outside it:
%1</translation>
    </message>
    <message>
        <source>Tego pliku nie można obrócić: %1</source>
        <translation>This file cannot be turned: %1</translation>
    </message>
    <message>
        <source>Upuszczony plik jest tym samym plikiem, który jest pokazany: %1</source>
        <translation>The dropped file is the file shown: %1</translation>
    </message>
    <message>
        <source>Czy zamienić obecne zdjęcie? [Operacji nie będzie można cofnąć!]</source>
        <translation>Replace the current photo? [This cannot be undone!]</translation>
    </message>
    <message>
        <source>Tego pliku lub adresu nie można otworzyć: %1</source>
        <translation>This file or address cannot be opened: %1</translation>
    </message>
    <message>
        <source>Powiększenie</source>
        <translation>Enlargement</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Kategoria:</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>Obróć / wybierz część zdjęcia</source>
        <translation>Turn / choose a part of the photo</translation>
    </message>
    <message>
        <source>Otwórz zdjęcie za pomocą domyślnego programu</source>
        <translation>Open the photo with the default program</translation>
    </message>
    <message>
        <source>Powiększ</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Pomniejsz</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Dopasuj do strony</source>
        <translation>Fit to page</translation>
    </message>
    <message>
        <source>Obróć 90 stopni w lewo</source>
        <translation>Turn 90 degrees left</translation>
    </message>
    <message>
        <source>Obróć 90 stopni w prawo</source>
        <translation>Turn 90 degrees right</translation>
    </message>
    <message>
        <source>Obróć 180 stopni</source>
        <translation>Turn 180 degrees</translation>
    </message>
    <message>
        <source>Przerzuć w poziomie</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>Przerzuć w pionie</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>Wybierz część zdjęcia do skopiowania</source>
        <translation>Choose a part of the photo to copy</translation>
    </message>
    <message>
        <source>Anuluj wybór części zdjęcia do skopiowania</source>
        <translation>Cancel the choice of a part of the photo</translation>
    </message>
    <message>
        <source>Kopiuj wybraną część zdjęcia do schowka</source>
        <translation>Copy the chosen part of the photo to the clipboard</translation>
    </message>
</context>
<context>
    <name>TFormPytanie</name>
    <message>
        <source>TAK</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NIE</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>TFormRaportHistoriaRodziny</name>
    <message>
        <source>Zapisz do pliku</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Historia rodziny - zestawienie</source>
        <translation>Family history - summary</translation>
    </message>
    <message>
        <source>Rodziny</source>
        <translation>Families</translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation>Everything</translation>
    </message>
    <message>
        <source>Tylko publiczne</source>
        <translation>Public only</translation>
    </message>
    <message>
        <source>Zdarzenia</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Domyślne [Profilowe]</source>
        <translation>Default [Profile]</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Monografie</source>
        <translation>Monographs</translation>
    </message>
    <message>
        <source>Nazwa pliku</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Nazwa pliku KV</source>
        <translation>Data file name</translation>
    </message>
    <message>
        <source>Wybrana osoba</source>
        <translation>Chosen person</translation>
    </message>
    <message>
        <source>Wybierz osobę z listy</source>
        <translation>Choose a person from the list</translation>
    </message>
    <message>
        <source>Tylko dane wybranej osoby</source>
        <translation>Only the chosen person&apos;s data</translation>
    </message>
    <message>
        <source>Wszystkie związki wybranej osoby oraz dzieci</source>
        <translation>All unions of the chosen person and the children</translation>
    </message>
    <message>
        <source>Całe drzewo potomków wybranej osoby</source>
        <translation>The chosen person&apos;s whole descendant tree</translation>
    </message>
    <message>
        <source>Całe drzewo przodków wybranej osoby</source>
        <translation>The chosen person&apos;s whole ancestor tree</translation>
    </message>
    <message>
        <source>Importuj związki wybranej osoby i dzieci</source>
        <translation>Import the chosen person&apos;s unions and children</translation>
    </message>
    <message>
        <source>Importuj przodków współmałżonków wybranej osoby</source>
        <translation>Import the ancestors of the chosen person&apos;s spouses</translation>
    </message>
    <message>
        <source>Importuj wszystkie osoby i związki</source>
        <translation>Import all persons and unions</translation>
    </message>
    <message>
        <source>Oznacz wczytane osoby i związki kolorem</source>
        <translation>Mark imported persons and unions with a colour</translation>
    </message>
    <message>
        <source>kliknij, aby zmienić kolor</source>
        <translation>click to change the colour</translation>
    </message>
    <message>
        <source>Usuń dane przed importem</source>
        <translation>Delete the data before the import</translation>
    </message>
    <message>
        <source>Czcionka tytułu</source>
        <translation>Title font</translation>
    </message>
    <message>
        <source>Rozmiar tytułu</source>
        <translation>Title size</translation>
    </message>
    <message>
        <source>Odstęp przed</source>
        <translation>Space before</translation>
    </message>
    <message>
        <source>Odstęp po</source>
        <translation>Space after</translation>
    </message>
    <message>
        <source>Pokaż rodzeństwo męża</source>
        <translation>Show the husband&apos;s siblings</translation>
    </message>
    <message>
        <source>Pokaż rodzeństwo żony</source>
        <translation>Show the wife&apos;s siblings</translation>
    </message>
    <message>
        <source>Do opisu rodzeństwa dołącz informację o związkach i dzieciach</source>
        <translation>Add unions and children to the siblings&apos; descriptions</translation>
    </message>
    <message>
        <source>Do opisu dzieci dołącz informację o związkach i dzieciach</source>
        <translation>Add unions and children to the children&apos;s descriptions</translation>
    </message>
    <message>
        <source>Pokaż Identyfikator lub ID osoby</source>
        <translation>Show the person&apos;s identifier or ID</translation>
    </message>
    <message>
        <source>Wstaw puste wiersza dla brakujących danych (data ur. data zg.)</source>
        <translation>Insert empty lines for missing data (birth, death dates)</translation>
    </message>
    <message>
        <source>Dla danych zastrzeżonych pokaż tylko Imię, Nazwisko i Nazwisko rodowe</source>
        <translation>For restricted data show only the given name, surname and maiden name</translation>
    </message>
    <message>
        <source>zawsze miejsce zgonu</source>
        <translation>always the place of death</translation>
    </message>
    <message>
        <source>miejsce zgonu, a jeżeli nie ma to miejsce pochówku</source>
        <translation>the place of death, else the place of burial</translation>
    </message>
    <message>
        <source>zawsze miejsce pochówku</source>
        <translation>always the place of burial</translation>
    </message>
    <message>
        <source>miejsce pochówku, a jeżeli nie ma to miejsce zgonu</source>
        <translation>the place of burial, else the place of death</translation>
    </message>
    <message>
        <source>Dołącz do daty zgonu</source>
        <translation>Add to the date of death</translation>
    </message>
    <message>
        <source>Automatycznie przytnij zdjęcia do tej samej szerokości i wysokości</source>
        <translation>Crop the pictures to one width and height</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>kwadratowa</source>
        <translation>square</translation>
    </message>
    <message>
        <source>owalna</source>
        <translation>oval</translation>
    </message>
    <message>
        <source>kwadratowa /ścięte narożniki/</source>
        <translation>square /cut corners/</translation>
    </message>
    <message>
        <source>Ramka zdjęcia:</source>
        <translation>Picture frame:</translation>
    </message>
    <message>
        <source>brak zdjęć</source>
        <translation>no pictures</translation>
    </message>
    <message>
        <source>pokaż zdjęcia i awatary, gdy brak zdjęć</source>
        <translation>pictures, and avatars when there is none</translation>
    </message>
    <message>
        <source>pokaż tylko zdjęcia</source>
        <translation>pictures only</translation>
    </message>
    <message>
        <source>pokaż tylko awatary</source>
        <translation>avatars only</translation>
    </message>
    <message>
        <source>Zdjęcia</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Dodaj tło</source>
        <translation>Add a background</translation>
    </message>
    <message>
        <source>Dane osób umieść w ramce</source>
        <translation>Put the persons&apos; data in a frame</translation>
    </message>
    <message>
        <source>Widoczność [%]</source>
        <translation>Opacity [%]</translation>
    </message>
    <message>
        <source>Powiększ o [%]</source>
        <translation>Enlarge by [%]</translation>
    </message>
    <message>
        <source>Grubość</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Czcionka opisu</source>
        <translation>Description font</translation>
    </message>
    <message>
        <source>Rozmiar</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Kolor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Zdjęcie</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Wypełnienie</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Tło</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Automatycznie przytnij zdjęcie aby zachować proporcje</source>
        <translation>Crop the picture to keep its proportions</translation>
    </message>
    <message>
        <source>Pionowy</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Poziomy</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>przodkowie na dole</source>
        <translation>ancestors at the bottom</translation>
    </message>
    <message>
        <source>przodkowie na górze</source>
        <translation>ancestors at the top</translation>
    </message>
    <message>
        <source>Układ widoku</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>zawsze</source>
        <translation>always</translation>
    </message>
    <message>
        <source>nigdy</source>
        <translation>never</translation>
    </message>
    <message>
        <source>tylko gdy są</source>
        <translation>only when present</translation>
    </message>
    <message>
        <source>Dziadkowie</source>
        <translation>Grandparents</translation>
    </message>
    <message>
        <source>Rodzice</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>Widok centralny (położenie związku zawsze na środku)</source>
        <translation>Central view (the union always in the middle)</translation>
    </message>
    <message>
        <source>Tytuł</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Szerokość</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Wysokość</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Szerokość listy miejsc</source>
        <translation>Width of the places list</translation>
    </message>
    <message>
        <source>Nazwa pliku HTML</source>
        <translation>HTML file name</translation>
    </message>
    <message>
        <source>Pliki HTML (*.html)</source>
        <translation>HTML files (*.html)</translation>
    </message>
    <message>
        <source>UWAGA! Kolejność miejsc na liście jest taka sama jak w programie KV.</source>
        <translation>NOTE! The order of places in the list is the same as in the program.</translation>
    </message>
    <message>
        <source>wiek osoby jest większy niż</source>
        <translation>the person&apos;s age is greater than</translation>
    </message>
    <message>
        <source>sprawdź poprawność imion dla mężczyzn</source>
        <translation>check the given names of men</translation>
    </message>
    <message>
        <source>Wyjątki</source>
        <translation>Exceptions</translation>
    </message>
    <message>
        <source>np. Bonaventura, Kostka (wpisy rozdzielamy przecinkiem)</source>
        <translation>e.g. Bonaventura, Kostka (entries separated by commas)</translation>
    </message>
    <message>
        <source>sprawdź poprawność imion dla kobiet</source>
        <translation>check the given names of women</translation>
    </message>
    <message>
        <source>np. Ingrid, Vivien (wpisy rozdzielamy przecinkiem)</source>
        <translation>e.g. Ingrid, Vivien (entries separated by commas)</translation>
    </message>
    <message>
        <source>brak określonej płci</source>
        <translation>no sex given</translation>
    </message>
    <message>
        <source>błędne daty [program sprawdza daty ur., zg.]</source>
        <translation>wrong dates [birth and death dates are checked]</translation>
    </message>
    <message>
        <source>związek zawarły osoby, które miały mniej niż:</source>
        <translation>the union was entered by persons younger than:</translation>
    </message>
    <message>
        <source>błędne daty [program sprawdza datę zawarcia związku i zakończenia]</source>
        <translation>wrong dates [the start and end dates of unions are checked]</translation>
    </message>
    <message>
        <source>dzieci urodziły się, gdy rodzice mieli mniej lat niż:</source>
        <translation>children were born when the parents were younger than:</translation>
    </message>
    <message>
        <source>dzieci urodziły się po śmierci przynajmniej jednego z rodziców</source>
        <translation>children were born after the death of at least one parent</translation>
    </message>
    <message>
        <source>Pomiń osoby i związki, które mają ustawioną opcję Dane kompletne</source>
        <translation>Skip persons and unions marked Data complete</translation>
    </message>
    <message>
        <source>Pliki vcf (*.vcf)</source>
        <translation>vcf files (*.vcf)</translation>
    </message>
    <message>
        <source>dodaj informację o urodzinach</source>
        <translation>add the birthday</translation>
    </message>
    <message>
        <source>tylko osoby żyjące</source>
        <translation>living persons only</translation>
    </message>
    <message>
        <source>tylko osoby z ustawioną opcją Przypominaj o rocznicy</source>
        <translation>only persons with Remind of anniversaries set</translation>
    </message>
    <message>
        <source>tylko osoby posiadające numer telefonu</source>
        <translation>only persons with a phone number</translation>
    </message>
    <message>
        <source>dodaj informację o rocznicy ślubu (gdy współmałżonek żyje)</source>
        <translation>add the wedding anniversary (when the spouse is alive)</translation>
    </message>
    <message>
        <source>tylko rok</source>
        <translation>year only</translation>
    </message>
    <message>
        <source>pełna data</source>
        <translation>full date</translation>
    </message>
    <message>
        <source>Nazwisko</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Imię</source>
        <translation>Given name</translation>
    </message>
    <message>
        <source>Nazwisko rodowe</source>
        <translation>Maiden name</translation>
    </message>
    <message>
        <source>Przyrostek (sufiks) /Jr, II, III/</source>
        <translation>Suffix /Jr, II, III/</translation>
    </message>
    <message>
        <source>Data urodzenia</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Data zgonu</source>
        <translation>Date of death</translation>
    </message>
    <message>
        <source>Imię ojca</source>
        <translation>Father&apos;s given name</translation>
    </message>
    <message>
        <source>Imię matki</source>
        <translation>Mother&apos;s given name</translation>
    </message>
    <message>
        <source>Dodaj dane rodziców</source>
        <translation>Add the parents&apos; data</translation>
    </message>
    <message>
        <source>Dodaj dane o związkach i dzieciach</source>
        <translation>Add unions and children</translation>
    </message>
    <message>
        <source>W opisie osoby wstaw ID osoby na początku</source>
        <translation>Put the person&apos;s ID first in the description</translation>
    </message>
    <message>
        <source>Dołącz do każdej karty grobu</source>
        <translation>Add to every grave card</translation>
    </message>
    <message>
        <source>Inskrypcja</source>
        <translation>Inscription</translation>
    </message>
    <message>
        <source>Opiekun grobu</source>
        <translation>Grave keeper</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Opłacony do</source>
        <translation>Paid until</translation>
    </message>
    <message>
        <source>Numer ID</source>
        <translation>ID number</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Grupowanie danych</source>
        <translation>Grouping</translation>
    </message>
    <message>
        <source>Grupowanie wg nazwy cmentarza i adresu</source>
        <translation>Group by cemetery name and address</translation>
    </message>
    <message>
        <source>Grupowanie wg nazwy cmentarza</source>
        <translation>Group by cemetery name</translation>
    </message>
    <message>
        <source>Bez grupowania</source>
        <translation>No grouping</translation>
    </message>
    <message>
        <source>Grupowanie wg nazwy cmentarza, adresu i lokalizacji</source>
        <translation>Group by cemetery name, address and location</translation>
    </message>
    <message>
        <source>Grupowanie wg. rodziny</source>
        <translation>Group by family</translation>
    </message>
    <message>
        <source> Zakres raportu </source>
        <translation> Report scope </translation>
    </message>
    <message>
        <source>Karty grobów spełniające warunki filtru</source>
        <translation>Grave cards passing the filter</translation>
    </message>
    <message>
        <source>Wszystkie karty</source>
        <translation>All cards</translation>
    </message>
    <message>
        <source>Zaznaczona/wybrana karta</source>
        <translation>Selected card</translation>
    </message>
    <message>
        <source>Generuj</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Eksport do PDF</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <source>Generuj JPG</source>
        <translation>Generate JPG</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Generuj PDF</source>
        <translation>Generate PDF</translation>
    </message>
    <message>
        <source>Duplikaty osób</source>
        <translation>Duplicate persons</translation>
    </message>
    <message>
        <source>Eksport do formatu vCard</source>
        <translation>Export to vCard</translation>
    </message>
    <message>
        <source>Eksport do formatu GraphViz</source>
        <translation>Export to GraphViz</translation>
    </message>
    <message>
        <source>Weryfikacja danych</source>
        <translation>Data verification</translation>
    </message>
    <message>
        <source>Karty grobów</source>
        <translation>Grave cards</translation>
    </message>
    <message>
        <source>Lista wyeksportowanych kontaktów: </source>
        <translation>Contacts exported: </translation>
    </message>
    <message>
        <source>Nie znaleziono duplikatów</source>
        <translation>No duplicates found</translation>
    </message>
    <message>
        <source>Formularz rodzinny. </source>
        <translation>Family form. </translation>
    </message>
    <message>
        <source>Kolor tytułu</source>
        <translation>Title colour</translation>
    </message>
    <message>
        <source>Tło zdjęcia</source>
        <translation>Picture background</translation>
    </message>
    <message>
        <source>Obramowanie zdjęcia</source>
        <translation>Picture border</translation>
    </message>
    <message>
        <source>Tło ramki</source>
        <translation>Frame background</translation>
    </message>
    <message>
        <source>Obramowanie ramki</source>
        <translation>Frame border</translation>
    </message>
    <message>
        <source>Kolor linii</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>Kolor tekstu</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>Wybierz domyślne</source>
        <translation>Choose a default</translation>
    </message>
    <message>
        <source>Zamień kolory</source>
        <translation>Swap the colours</translation>
    </message>
    <message>
        <source>Kolory</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Wybierz zdjęcie</source>
        <translation>Choose a picture</translation>
    </message>
</context>
<context>
    <name>TFormRaportListaOsob</name>
    <message>
        <source>Raport lista osób</source>
        <translation>Person list report</translation>
    </message>
    <message>
        <source> Ogólne </source>
        <translation> General </translation>
    </message>
    <message>
        <source>Lista osób</source>
        <translation>Person list</translation>
    </message>
    <message>
        <source>Tytuł raportu</source>
        <translation>Report title</translation>
    </message>
    <message>
        <source>Twórz tytuł raportu automatycznie</source>
        <translation>Create the report title automatically</translation>
    </message>
    <message>
        <source>Układ wydruku - poziomy</source>
        <translation>Landscape layout</translation>
    </message>
    <message>
        <source>Koloruj wiersze parzyste</source>
        <translation>Colour even rows</translation>
    </message>
    <message>
        <source>Pokaż tytuł raportu jako nagłówek raportu</source>
        <translation>Show the report title as the report header</translation>
    </message>
    <message>
        <source>Zestaw parametrów</source>
        <translation>Parameter set</translation>
    </message>
    <message>
        <source>Nowy ...</source>
        <translation>New ...</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zapisz jako ...</source>
        <translation>Save as ...</translation>
    </message>
    <message>
        <source>Lista atrybutów w zestawie</source>
        <translation>Attributes in the set</translation>
    </message>
    <message>
        <source>Dodaj atrybuty</source>
        <translation>Add attributes</translation>
    </message>
    <message>
        <source>Dodaj atrybuty do zestawu</source>
        <translation>Add attributes to the set</translation>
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
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zapisz zestaw</source>
        <translation>Save the set</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Edytuj pozycję listy</source>
        <translation>Edit the list entry</translation>
    </message>
    <message>
        <source>Usuń zaznaczony atrybut</source>
        <translation>Delete the selected attribute</translation>
    </message>
    <message>
        <source>Nazwa pola</source>
        <translation>Field name</translation>
    </message>
    <message>
        <source>Szerokość</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Nazwa w KV</source>
        <translation>Name in KV</translation>
    </message>
    <message>
        <source>Dane podstawowe</source>
        <translation>Basic data</translation>
    </message>
    <message>
        <source>Grupuj wyniki według atrybutu</source>
        <translation>Group the results by attribute</translation>
    </message>
    <message>
        <source>Dołącz do roku liczbę lat, która mineła</source>
        <translation>Add to the year the number of years that have passed</translation>
    </message>
    <message>
        <source>Łącz lata w grupy po</source>
        <translation>Group years by</translation>
    </message>
    <message>
        <source>Scalaj SKA do SKI, CKA do CKI</source>
        <translation>Merge SKA into SKI, CKA into CKI</translation>
    </message>
    <message>
        <source>Grupowanie danych</source>
        <translation>Data grouping</translation>
    </message>
    <message>
        <source> Ustawienia </source>
        <translation> Settings </translation>
    </message>
    <message>
        <source>Generuj</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Generuj PDF</source>
        <translation>Generate PDF</translation>
    </message>
    <message>
        <source>Zapisz jako CSV</source>
        <translation>Save as CSV</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Plik z danymi w formacie CSV</source>
        <translation>Data file in CSV format</translation>
    </message>
    <message>
        <source>Tekst CSV (*.csv)</source>
        <translation>CSV text (*.csv)</translation>
    </message>
    <message>
        <source>Dostosuj kolumny</source>
        <translation>Customize columns</translation>
    </message>
    <message>
        <source>Raport lista osób - kafelki</source>
        <translation>Person list report - tiles</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku: %1</source>
        <translation>Cannot save the file: %1</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Etykieta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Nazwa atrubytu</source>
        <translation>Attribute name</translation>
    </message>
    <message>
        <source>Zakres</source>
        <translation>Scope</translation>
    </message>
    <message>
        <source>Domyślna wartość</source>
        <translation>Default value</translation>
    </message>
    <message>
        <source>Procentowy podział ramki na zdjęcie i na opis.</source>
        <translation>Percentage split of the frame between the picture and the description.</translation>
    </message>
    <message>
        <source>Podział ramki</source>
        <translation>Frame split</translation>
    </message>
    <message>
        <source>Przytnij zdjęcia do tego samego rozmiaru</source>
        <translation>Crop the pictures to the same size</translation>
    </message>
    <message>
        <source>Pokaż ramkę dookoła zdjęcia</source>
        <translation>Show a frame around the picture</translation>
    </message>
    <message>
        <source>Pokaż awatar płci gdy brakuje zdjęcia</source>
        <translation>Show the sex avatar when the picture is missing</translation>
    </message>
    <message>
        <source>Skaluj czcionkę aby zmieścić tekst</source>
        <translation>Scale the font to fit the text</translation>
    </message>
    <message>
        <source>Liczba ramek w wierszu</source>
        <translation>Frames per row</translation>
    </message>
    <message>
        <source>w kolumnie</source>
        <translation>per column</translation>
    </message>
    <message>
        <source>Zmień czcionkę i kolor</source>
        <translation>Change the font and colour</translation>
    </message>
    <message>
        <source>Czcionka</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Kobieta</source>
        <translation>Woman</translation>
    </message>
    <message>
        <source>Mężczyzna</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Kolor tła ramki</source>
        <translation>Frame background colour</translation>
    </message>
</context>
<context>
    <name>TFormRaportListaZwiazkow</name>
    <message>
        <source>Raport lista związków</source>
        <translation>Union list report</translation>
    </message>
    <message>
        <source>Lista związków</source>
        <translation>List of unions</translation>
    </message>
    <message>
        <source>Tytuł raportu</source>
        <translation>Report title</translation>
    </message>
    <message>
        <source>Twórz tytuł raportu automatycznie</source>
        <translation>Create the report title automatically</translation>
    </message>
    <message>
        <source>Koloruj wiersze parzyste</source>
        <translation>Colour even rows</translation>
    </message>
    <message>
        <source>Dzieci</source>
        <translation>Children</translation>
    </message>
    <message>
        <source>Podsumowanie </source>
        <translation>Summary </translation>
    </message>
    <message>
        <source>ID - identyfikator systemowy, Id - użytkownika</source>
        <translation>ID - system identifier, Id - user identifier</translation>
    </message>
    <message>
        <source>Dodaj kolumnę ID/Id związku</source>
        <translation>Add the union ID/Id column</translation>
    </message>
    <message>
        <source>Dodaj kolumnę ID/Id męża/żony/dziecka</source>
        <translation>Add the husband/wife/child ID/Id column</translation>
    </message>
    <message>
        <source>eksport do CSV w jednej linii</source>
        <translation>CSV export in one line</translation>
    </message>
    <message>
        <source>Pokaż opis osób w formacie</source>
        <translation>Show persons in the format</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pełna data</source>
        <translation>Full date</translation>
    </message>
    <message>
        <source>Tylko rok</source>
        <translation>Year only</translation>
    </message>
    <message>
        <source>Data ur. dla żyjących</source>
        <translation>Birth date of the living</translation>
    </message>
    <message>
        <source>Data ur. dla zmarłych</source>
        <translation>Birth date of the deceased</translation>
    </message>
    <message>
        <source>Data zgonu</source>
        <translation>Date of death</translation>
    </message>
    <message>
        <source>Daty w opisie związku</source>
        <translation>Dates in the union description</translation>
    </message>
    <message>
        <source>Generuj raport</source>
        <translation>Generate report</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Plik z danymi w formacie CSV</source>
        <translation>Data file in CSV format</translation>
    </message>
    <message>
        <source>Tekst CSV (*.csv)</source>
        <translation>CSV text (*.csv)</translation>
    </message>
</context>
<context>
    <name>TFormRaportOsobyZestawien</name>
    <message>
        <source>Zestawienia ilościowe</source>
        <translation>Quantitative summaries</translation>
    </message>
    <message>
        <source>Nazwa raportu</source>
        <translation>Report name</translation>
    </message>
    <message>
        <source>Tytuł raportu</source>
        <translation>Report title</translation>
    </message>
    <message>
        <source>Twórz tytuł raportu automatycznie</source>
        <translation>Create the report title automatically</translation>
    </message>
    <message>
        <source>Koloruj wiersze parzyste</source>
        <translation>Colour even rows</translation>
    </message>
    <message>
        <source>Zestawienie zbiorcze</source>
        <translation>Collective summary</translation>
    </message>
    <message>
        <source>Zestawienie ilościowe wg wybranego pola</source>
        <translation>Quantitative summary by the chosen field</translation>
    </message>
    <message>
        <source>Wybierz pole :</source>
        <translation>Choose the field :</translation>
    </message>
    <message>
        <source>Dołącz do roku liczbę lat, która mineła</source>
        <translation>Add to the year the number of years that have passed</translation>
    </message>
    <message>
        <source>Łącz lata w grupy po</source>
        <translation>Group years by</translation>
    </message>
    <message>
        <source>wg pola rosnąco</source>
        <translation>by field ascending</translation>
    </message>
    <message>
        <source>wg pola malejąco</source>
        <translation>by field descending</translation>
    </message>
    <message>
        <source>wg liczby rosnąco</source>
        <translation>by count ascending</translation>
    </message>
    <message>
        <source>wg liczby malejąco</source>
        <translation>by count descending</translation>
    </message>
    <message>
        <source>Sortowanie wyników</source>
        <translation>Sorting of results</translation>
    </message>
    <message>
        <source>Scalaj SKA-&gt;SKI, CKA-&gt;CKI, DZKA-&gt;DZKI</source>
        <translation>Merge SKA-&gt;SKI, CKA-&gt;CKI, DZKA-&gt;DZKI</translation>
    </message>
    <message>
        <source>Generuj raport</source>
        <translation>Generate report</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormRaportPokrewienstwo</name>
    <message>
        <source>Pokrewieństwo</source>
        <translation>Kinship</translation>
    </message>
    <message>
        <source> Ogólne </source>
        <translation> General </translation>
    </message>
    <message>
        <source>Tytuł raportu</source>
        <translation>Report title</translation>
    </message>
    <message>
        <source>Dodaj informację o związku</source>
        <translation>Add union information</translation>
    </message>
    <message>
        <source>Układ wydruku - poziomy</source>
        <translation>Landscape layout</translation>
    </message>
    <message>
        <source>Pokaż opis osób w formacie</source>
        <translation>Show persons in the format</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pełna data</source>
        <translation>Full date</translation>
    </message>
    <message>
        <source>Tylko rok</source>
        <translation>Year only</translation>
    </message>
    <message>
        <source>Tylko rok (jeżeli jedna z osób żyje)</source>
        <translation>Year only (while one of the two lives)</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Data ur. dla żyjących</source>
        <translation>Birth date of the living</translation>
    </message>
    <message>
        <source>Data ur. dla zmarłych</source>
        <translation>Birth date of the deceased</translation>
    </message>
    <message>
        <source>Data zgonu</source>
        <translation>Death date</translation>
    </message>
    <message>
        <source>Daty dla związków</source>
        <translation>Dates of unions</translation>
    </message>
    <message>
        <source>Miejsca dla związków</source>
        <translation>Places of unions</translation>
    </message>
    <message>
        <source>Zakres raportu</source>
        <translation>Report scope</translation>
    </message>
    <message>
        <source>Linia prosta</source>
        <translation>Direct line</translation>
    </message>
    <message>
        <source>Linia wstępna</source>
        <translation>Ascending line</translation>
    </message>
    <message>
        <source>Linia zstępna</source>
        <translation>Descending line</translation>
    </message>
    <message>
        <source>Linia boczna</source>
        <translation>Collateral line</translation>
    </message>
    <message>
        <source>Rodzeństwo</source>
        <translation>Siblings</translation>
    </message>
    <message>
        <source>Rodzeństwo przyrodnie</source>
        <translation>Half-siblings</translation>
    </message>
    <message>
        <source>Krewni III stopnia</source>
        <translation>Third-degree relatives</translation>
    </message>
    <message>
        <source>Krewni IV stopnia</source>
        <translation>Fourth-degree relatives</translation>
    </message>
    <message>
        <source>Matka chrzestna</source>
        <translation>Godmother</translation>
    </message>
    <message>
        <source>Ojciec chrzestny</source>
        <translation>Godfather</translation>
    </message>
    <message>
        <source>dotyczące osób</source>
        <translation>about persons</translation>
    </message>
    <message>
        <source>dotyczące związków</source>
        <translation>about unions</translation>
    </message>
    <message>
        <source>ogólne</source>
        <translation>general</translation>
    </message>
    <message>
        <source>Generuj raport</source>
        <translation>Generate report</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormRaportRocznice</name>
    <message>
        <source>Rocznice</source>
        <translation>Anniversaries</translation>
    </message>
    <message>
        <source>Nazwa raportu</source>
        <translation>Report name</translation>
    </message>
    <message>
        <source>Tytuł raportu</source>
        <translation>Report title</translation>
    </message>
    <message>
        <source>Twórz tytuł raportu automatycznie</source>
        <translation>Create the report title automatically</translation>
    </message>
    <message>
        <source>Styczeń</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Luty</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Marzec</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Kwiecień</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Maj</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Czerwiec</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Lipiec</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Sierpień</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Wrzesień</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Październik</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Listopad</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Grudzień</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Miesiąc</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Rok</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Rocznice urodzin</source>
        <translation>Birthday anniversaries</translation>
    </message>
    <message>
        <source>Tylko dla osób żyjących</source>
        <translation>Only for living persons</translation>
    </message>
    <message>
        <source>Rocznice śmierci</source>
        <translation>Death anniversaries</translation>
    </message>
    <message>
        <source>Imieniny</source>
        <translation>Name days</translation>
    </message>
    <message>
        <source>Rocznice pożycia małżeńskiego</source>
        <translation>Wedding anniversaries</translation>
    </message>
    <message>
        <source>Generuj raport</source>
        <translation>Generate report</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormRaportSzczegoly</name>
    <message>
        <source>Raport danych szczegółowych</source>
        <translation>Detailed data report</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation>Everything</translation>
    </message>
    <message>
        <source>Tylko publiczne</source>
        <translation>Public only</translation>
    </message>
    <message>
        <source>Pełna data</source>
        <translation>Full date</translation>
    </message>
    <message>
        <source>Tylko rok</source>
        <translation>Year only</translation>
    </message>
    <message>
        <source>Ustawienia ogólne</source>
        <translation>General settings</translation>
    </message>
    <message>
        <source>Pokaż opis osób w formacie</source>
        <translation>Show persons in the format</translation>
    </message>
    <message>
        <source>Zdarzenia</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Tylko domyślne [Profilowe]</source>
        <translation>Default only [Profile]</translation>
    </message>
    <message>
        <source>Monografie</source>
        <translation>Monographs</translation>
    </message>
    <message>
        <source>Odwołania do źródeł</source>
        <translation>Source citations</translation>
    </message>
    <message>
        <source>Data ur. dla żyjących</source>
        <translation>Birth date of the living</translation>
    </message>
    <message>
        <source>Data ur. dla zmarłych</source>
        <translation>Birth date of the deceased</translation>
    </message>
    <message>
        <source>Data zgonu</source>
        <translation>Date of death</translation>
    </message>
    <message>
        <source>Historia rodziny</source>
        <translation>Family history</translation>
    </message>
    <message>
        <source>Zdjęcia grupowe</source>
        <translation>Group photos</translation>
    </message>
    <message>
        <source>Karty grobów</source>
        <translation>Grave cards</translation>
    </message>
    <message>
        <source>Komentarze</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Zadania</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Tylko z osobami</source>
        <translation>Only with persons</translation>
    </message>
    <message>
        <source>Dla danych zastrzeżonych  ustaw wszystkie opcje na wszystkich kartach na NIE</source>
        <translation>For restricted data  set every option on every tab to NO</translation>
    </message>
    <message>
        <source>Dla danych zastrzeżonych  pokaż tylko imię, nazwisko, nazwisko rodowe osoby</source>
        <translation>For restricted data  show only the given name, surname and maiden name</translation>
    </message>
    <message>
        <source>Dołącz zdjęcie domyślne do listy zdjęć</source>
        <translation>Include the default picture in the list of pictures</translation>
    </message>
    <message>
        <source>Pokaż zdjęcia bez opisów w 3 kolumnach (2 dla zdarzeń)</source>
        <translation>Show pictures without descriptions in 3 columns (2 for events)</translation>
    </message>
    <message>
        <source>Nie pokazuj nazwy zdjęcia</source>
        <translation>Do not show the picture&apos;s name</translation>
    </message>
    <message>
        <source>Pokaż miejsce urodzenia</source>
        <translation>Show the place of birth</translation>
    </message>
    <message>
        <source>Pokaż miejsce zgonu</source>
        <translation>Show the place of death</translation>
    </message>
    <message>
        <source>Pokaż miejsce pochówku</source>
        <translation>Show the place of burial</translation>
    </message>
    <message>
        <source>Pokaż tytuł osoby w nagłówku danych osoby (raport szczegółowy | kronika rodzinna)</source>
        <translation>Show the person&apos;s title in the person&apos;s heading (detailed report | family chronicle)</translation>
    </message>
    <message>
        <source>Pokaż przyrostek w nagłówku danych osoby (raport szczegółowy | kronika rodzinna)</source>
        <translation>Show the suffix in the person&apos;s heading (detailed report | family chronicle)</translation>
    </message>
    <message>
        <source>Ustawienia dla osób</source>
        <translation>Settings for persons</translation>
    </message>
    <message>
        <source>Lista atrybutów w sekcji [Podstawowe dane o osobie]</source>
        <translation>Attributes of the section [Basic data of the person]</translation>
    </message>
    <message>
        <source>Lista wyświetlanych atrybutów</source>
        <translation>Attributes shown</translation>
    </message>
    <message>
        <source>Nazwa pola</source>
        <translation>Field name</translation>
    </message>
    <message>
        <source>Dodaj atrybuty</source>
        <translation>Add attributes</translation>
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
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Pokaż puste wartości</source>
        <translation>Show empty values</translation>
    </message>
    <message>
        <source>Rodzice</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>Informacja o związkach</source>
        <translation>Unions</translation>
    </message>
    <message>
        <source>Rodzeństwo</source>
        <translation>Siblings</translation>
    </message>
    <message>
        <source>Rodzeństwo przyrodnie</source>
        <translation>Half-siblings</translation>
    </message>
    <message>
        <source>Dokumentacja osoby</source>
        <translation>Person&apos;s documentation</translation>
    </message>
    <message>
        <source>Notatki osoby</source>
        <translation>Person&apos;s notes</translation>
    </message>
    <message>
        <source>Informacje z karty grobu</source>
        <translation>Grave card information</translation>
    </message>
    <message>
        <source>Ustawienia dla związków</source>
        <translation>Settings for unions</translation>
    </message>
    <message>
        <source>Opis związku</source>
        <translation>Union description</translation>
    </message>
    <message>
        <source>Notatki związku</source>
        <translation>Union notes</translation>
    </message>
    <message>
        <source>Daty dla związków</source>
        <translation>Dates of unions</translation>
    </message>
    <message>
        <source>Tylko rok (jeżeli jedna z osób żyje)</source>
        <translation>Year only (while one of the two lives)</translation>
    </message>
    <message>
        <source>Miejsce zawarcia związku, zakończenia itp.</source>
        <translation>Place of the marriage, of its end etc.</translation>
    </message>
    <message>
        <source>Miejsca</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Informacja o świadkach</source>
        <translation>Witnesses</translation>
    </message>
    <message>
        <source>Dane dodatkowe</source>
        <translation>Additional data</translation>
    </message>
    <message>
        <source>Dane wyliczeniowe</source>
        <translation>Computed data</translation>
    </message>
    <message>
        <source>Ustawienia dla zdarzeń z historii rodziny</source>
        <translation>Settings for family history events</translation>
    </message>
    <message>
        <source>Generuj raport</source>
        <translation>Generate report</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Nie można zapisać ustawień profilu &quot;%1&quot;.</source>
        <translation>Cannot save the settings of the profile &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TFormReligiaCeremonia</name>
    <message>
        <source>Ceremonia religijna</source>
        <translation>Religious ceremony</translation>
    </message>
    <message>
        <source>  Informacja o ceremonii religijnej  </source>
        <translation>  Religious ceremony information  </translation>
    </message>
    <message>
        <source>Rodzaj ceremonii</source>
        <translation>Kind of ceremony</translation>
    </message>
    <message>
        <source>Format daty: dd-mm-rrrr, mm-rrrr, rrrr</source>
        <translation>Date format: dd-mm-yyyy, mm-yyyy, yyyy</translation>
    </message>
    <message>
        <source>Formularz wprowadzania daty</source>
        <translation>Date entry form</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Wybierz z listy</source>
        <translation>Choose from the list</translation>
    </message>
    <message>
        <source>Usuń wybraną osobę</source>
        <translation>Remove the chosen person</translation>
    </message>
    <message>
        <source>Świadek/Matka chrzestna</source>
        <translation>Witness/Godmother</translation>
    </message>
    <message>
        <source>Świadek/Ojciec chrzestny</source>
        <translation>Witness/Godfather</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormSelectFamily</name>
    <message>
        <source>Wybór z listy</source>
        <translation>Choose from the list</translation>
    </message>
    <message>
        <source>Lista rodzin</source>
        <translation>List of families</translation>
    </message>
    <message>
        <source>Lista drzew</source>
        <translation>List of trees</translation>
    </message>
    <message>
        <source>Wybierz</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Edytuj listę rodzin ...</source>
        <translation>Edit the list of families ...</translation>
    </message>
</context>
<context>
    <name>TFormSelectFont</name>
    <message>
        <source>Wybór czcionki</source>
        <translation>Choose a font</translation>
    </message>
    <message>
        <source>Czcionka</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Rozmiar</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Pogrubienie</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Pochylenie</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Podkreślenie</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Kolor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>  Podgląd  </source>
        <translation>  Preview  </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TFormSerwisWWW</name>
    <message>
        <source>Serwis WWW</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Dane podstawowe</source>
        <translation>Basic data</translation>
    </message>
    <message>
        <source>Pokaż folder</source>
        <translation>Show folder</translation>
    </message>
    <message>
        <source>Katalog</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Nazwa pliku</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Tytuł serwisu</source>
        <translation>Website title</translation>
    </message>
    <message>
        <source>Kodowanie</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <source>Pokaż po uruchomieniu</source>
        <translation>Show when done</translation>
    </message>
    <message>
        <source>Kopiuj pliki multimedialne do katalogu serwisu WWW</source>
        <translation>Copy the media files into the website&apos;s folder</translation>
    </message>
    <message>
        <source>Twórz nazwy plików na podstawie ID zdjęcia</source>
        <translation>Name the files by the picture&apos;s ID</translation>
    </message>
    <message>
        <source> Tło </source>
        <translation> Background </translation>
    </message>
    <message>
        <source>Kolor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Plik graficzny</source>
        <translation>Picture file</translation>
    </message>
    <message>
        <source>Położenie [CSS]</source>
        <translation>Placement [CSS]</translation>
    </message>
    <message>
        <source>Tabele z listą osób, związków itd. lekko przezroczyste [będzie wówczas widoczne tło]</source>
        <translation>Lists of persons, unions etc. slightly transparent [the background then shows]</translation>
    </message>
    <message>
        <source>Odwołania w menu </source>
        <translation>Links in the menu </translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Położenie</source>
        <translation>Placement</translation>
    </message>
    <message>
        <source>Na początku</source>
        <translation>At the beginning</translation>
    </message>
    <message>
        <source>Na końcu</source>
        <translation>At the end</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Rodziny i grupowanie widoków</source>
        <translation>Families and tree groups</translation>
    </message>
    <message>
        <source>Publikuj zdarzenia, osoby, związki, zdjęcia grupowe, drzewa tylko wybranych rodzin</source>
        <translation>Publish the events, persons, unions, group photos and trees of the chosen families only</translation>
    </message>
    <message>
        <source>Zaznaczy rodziny, których dane chcesz opublikować</source>
        <translation>Tick the families whose data you want to publish</translation>
    </message>
    <message>
        <source>Zaznacz wszystkie</source>
        <translation>Tick all</translation>
    </message>
    <message>
        <source>Odznacz wszystkie</source>
        <translation>Untick all</translation>
    </message>
    <message>
        <source>Wyświetlaj listę widoków drzew w grupach i w określonej kolejności</source>
        <translation>Show the list of trees in groups and in a given order</translation>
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
        <source>Nowa grupa</source>
        <translation>New group</translation>
    </message>
    <message>
        <source>Dodaj drzewo</source>
        <translation>Add tree</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Zakres danych</source>
        <translation>Data scope</translation>
    </message>
    <message>
        <source>   Funkcje dostępne w menu serwisu  </source>
        <translation>   Pages in the website&apos;s menu  </translation>
    </message>
    <message>
        <source>Drzewa</source>
        <translation>Trees</translation>
    </message>
    <message>
        <source>typu [struktura liniowa]</source>
        <translation>of the kind [linear structure]</translation>
    </message>
    <message>
        <source>Pokaż zdjęcia osób</source>
        <translation>Show the persons&apos; pictures</translation>
    </message>
    <message>
        <source>Pokaż numerację</source>
        <translation>Show numbering</translation>
    </message>
    <message>
        <source>typu [struktura graficzna]</source>
        <translation>of the kind [graphic structure]</translation>
    </message>
    <message>
        <source>Statystyka</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Scalaj nazwiska SKA-&gt;SKI, CKA-&gt;CKI, DZKA-&gt;DZKI</source>
        <translation>Merge surnames SKA-&gt;SKI, CKA-&gt;CKI, DZKA-&gt;DZKI</translation>
    </message>
    <message>
        <source>Historia rodziny</source>
        <translation>Family history</translation>
    </message>
    <message>
        <source>Indeks osób alfabetyczny</source>
        <translation>Alphabetical index of persons</translation>
    </message>
    <message>
        <source>Indeks osób chronologiczny</source>
        <translation>Chronological index of persons</translation>
    </message>
    <message>
        <source>Indeks związków</source>
        <translation>Index of unions</translation>
    </message>
    <message>
        <source>Indeks multimediów</source>
        <translation>Index of media</translation>
    </message>
    <message>
        <source>Tylko indeks zdjęć</source>
        <translation>Only the index of pictures</translation>
    </message>
    <message>
        <source>Zdjęcia grupowe</source>
        <translation>Group photos</translation>
    </message>
    <message>
        <source>Monografie</source>
        <translation>Monographs</translation>
    </message>
    <message>
        <source>Indeks miejsc</source>
        <translation>Index of places</translation>
    </message>
    <message>
        <source>Źródła</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>Karty grobów</source>
        <translation>Grave cards</translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Rocznice</source>
        <translation>Anniversaries</translation>
    </message>
    <message>
        <source>Rocznice urodzin</source>
        <translation>Birthdays</translation>
    </message>
    <message>
        <source>Rocznice śmierci</source>
        <translation>Anniversaries of death</translation>
    </message>
    <message>
        <source>Rocznice pożycia małżeńskiego</source>
        <translation>Wedding anniversaries</translation>
    </message>
    <message>
        <source>Imieniny</source>
        <translation>Name days</translation>
    </message>
    <message>
        <source>Skok przedziału czasu</source>
        <translation>Length of a period</translation>
    </message>
    <message>
        <source>Rozpocznij od miesiąca</source>
        <translation>Start with the month</translation>
    </message>
    <message>
        <source>Styczeń</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Luty</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Marzec</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Kwiecień</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Maj</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Czerwiec</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Lipiec</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Sierpień</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Wrzesień</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Październik</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Listopad</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Grudzień</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Liczba miesięcy</source>
        <translation>Number of months</translation>
    </message>
    <message>
        <source>Google Maps API Key</source>
        <translation>Google Maps API Key</translation>
    </message>
    <message>
        <source>Profil eksportu danych</source>
        <translation>Data export profile</translation>
    </message>
    <message>
        <source>Wybierz profil</source>
        <translation>Choose a profile</translation>
    </message>
    <message>
        <source>WWW - Pełny</source>
        <translation>Website - Full</translation>
    </message>
    <message>
        <source>WWW - Publiczny</source>
        <translation>Website - Public</translation>
    </message>
    <message>
        <source>WWW - Ograniczony</source>
        <translation>Website - Limited</translation>
    </message>
    <message>
        <source>WWW - Użytkownika</source>
        <translation>Website - User&apos;s</translation>
    </message>
    <message>
        <source>Dostosuj ...</source>
        <translation>Adjust ...</translation>
    </message>
    <message>
        <source>Osoby żyjące traktuj jak osoby z ustawioną opcją Dane zastrzeżone</source>
        <translation>Treat living persons as persons with restricted data</translation>
    </message>
    <message>
        <source>Strona startowa</source>
        <translation>Start page</translation>
    </message>
    <message>
        <source>Zawartość strony rodziny</source>
        <translation>Content of the family&apos;s page</translation>
    </message>
    <message>
        <source>Lokalizacja pliku graficznego [media/&lt;#NAZWA_ZDJECIA]</source>
        <translation>Location of the picture file [media/&lt;#NAZWA_ZDJECIA]</translation>
    </message>
    <message>
        <source>Informacje dotyczące autora strony WWW</source>
        <translation>About the website&apos;s author</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
    <message>
        <source> Informacje nagłówkowe serwisu WWW</source>
        <translation> Header information of the website</translation>
    </message>
    <message>
        <source>Opis strony</source>
        <translation>Page description</translation>
    </message>
    <message>
        <source>Wyrazy kluczowe</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>Autor strony</source>
        <translation>Page author</translation>
    </message>
    <message>
        <source> Stopka strony </source>
        <translation> Page footer </translation>
    </message>
    <message>
        <source>Stopka strony</source>
        <translation>Page footer</translation>
    </message>
    <message>
        <source>Wyrównanie</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Do lewej</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Do środka</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Do prawej</source>
        <translation>Right</translation>
    </message>
    <message>
        <source> Odtwarzanie plików wideo </source>
        <translation> Playing video files </translation>
    </message>
    <message>
        <source>Szablon</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Wymiary serwisu [dane mogą być podane w pikselach lub procentach]</source>
        <translation>Dimensions of the website [in pixels or per cent]</translation>
    </message>
    <message>
        <source>np. 900 lub 90%</source>
        <translation>e.g. 900 or 90%</translation>
    </message>
    <message>
        <source>Szerokość serwisu</source>
        <translation>Width of the website</translation>
    </message>
    <message>
        <source>Szerokość danych osoby i związku</source>
        <translation>Width of the person and union data</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zapisz ustawienia do pliku</source>
        <translation>Save the settings to a file</translation>
    </message>
    <message>
        <source>Wczytaj</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Wczytaj ustawienia z pliku</source>
        <translation>Load the settings from a file</translation>
    </message>
    <message>
        <source>Resetuj</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Ograniczenie informacji</source>
        <translation>Limiting the information</translation>
    </message>
    <message>
        <source>Generuj serwis</source>
        <translation>Generate website</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Wybierz katalog</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>Nie można skopiować pliku do folderu: 
</source>
        <translation>The file cannot be copied into the folder: 
</translation>
    </message>
    <message>
        <source>Ustawienia serwisu (*.ust)</source>
        <translation>Website settings (*.ust)</translation>
    </message>
</context>
<context>
    <name>TFormSkanuj</name>
    <message>
        <source>Błąd podczas skanowania: [SANE]</source>
        <translation>Scanning error: [SANE]</translation>
    </message>
    <message>
        <source>Nie można połączyć się ze skanerem!</source>
        <translation>Cannot connect to the scanner!</translation>
    </message>
    <message>
        <source>Błąd podczas skanowania: Zamiana pliku</source>
        <translation>Scanning error: file conversion</translation>
    </message>
    <message>
        <source>Podaj nazwę pliku!</source>
        <translation>Enter the file name!</translation>
    </message>
    <message>
        <source>Nie można zapisać zeskanowanego zdjęcia do pliku:
%1</source>
        <translation>The scanned picture cannot be saved to the file:
%1</translation>
    </message>
    <message>
        <source> Podgląd  </source>
        <translation> Preview  </translation>
    </message>
    <message>
        <source> Skaner </source>
        <translation> Scanner </translation>
    </message>
    <message>
        <source>Kolor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Odcienie szarości</source>
        <translation>Greyscale</translation>
    </message>
    <message>
        <source>Urządzenie</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Tryb</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Rozdzielczość</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Rozpocznij skanowanie</source>
        <translation>Start scanning</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source> Obrót </source>
        <translation> Turn </translation>
    </message>
    <message>
        <source>W prawo o 90°</source>
        <translation>Right by 90°</translation>
    </message>
    <message>
        <source>W lewo o 90°</source>
        <translation>Left by 90°</translation>
    </message>
    <message>
        <source>Obrót o 180°</source>
        <translation>Turn by 180°</translation>
    </message>
    <message>
        <source>Przerzuć w poziomie</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>Przerzuć w pionie</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Zdjęcie</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Dokument w formacie A4</source>
        <translation>A4 document</translation>
    </message>
    <message>
        <source>Wstaw</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Szukanie skanerów...</source>
        <translation>Looking for scanners...</translation>
    </message>
    <message>
        <source>Nie znaleziono skanera</source>
        <translation>No scanner found</translation>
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
    <message>
        <source>Sposób i zakres wyświetlania danych</source>
        <translation>Data display mode and scope</translation>
    </message>
    <message>
        <source>Liczba pozycji: </source>
        <translation>Number of items: </translation>
    </message>
    <message>
        <source>Wyszukano: </source>
        <translation>Found: </translation>
    </message>
    <message>
        <source>Wybierz pole  =&gt;</source>
        <translation>Choose a field  =&gt;</translation>
    </message>
    <message>
        <source>Zawiera</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Dane osoby</source>
        <translation>Person data</translation>
    </message>
    <message>
        <source>Mąż / Żona</source>
        <translation>Husband / Wife</translation>
    </message>
    <message>
        <source>Poprzedź tekst znakiem * (gwiazdka) aby szukać wpisów zawierających wpisaną wartość.</source>
        <translation>Put * (asterisk) before the text to find entries that contain it.</translation>
    </message>
    <message>
        <source>Wyczyść (F10)</source>
        <translation>Clear (F10)</translation>
    </message>
    <message>
        <source>Filtruj</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Dostosuj filtry...</source>
        <translation>Customize filters...</translation>
    </message>
    <message>
        <source>Odśwież listę (F5)</source>
        <translation>Refresh list (F5)</translation>
    </message>
    <message>
        <source>&amp;Usuń  (Del)</source>
        <translation>&amp;Delete  (Del)</translation>
    </message>
    <message>
        <source>Sortowanie kolumn</source>
        <translation>Column sorting</translation>
    </message>
    <message>
        <source>Otwórz w</source>
        <translation>Open in</translation>
    </message>
    <message>
        <source>Oznaczenie kolorem</source>
        <translation>Colour mark</translation>
    </message>
    <message>
        <source>Oznacz kolorem</source>
        <translation>Mark with colour</translation>
    </message>
    <message>
        <source>Czerwonym</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Żółtym</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Zielonym</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Niebieskim</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Wcześniej użytym</source>
        <translation>Used before</translation>
    </message>
    <message>
        <source>Własnym</source>
        <translation>Own colour</translation>
    </message>
    <message>
        <source>Pokaż wpisy oznaczone kolorem</source>
        <translation>Show entries marked with colour</translation>
    </message>
    <message>
        <source>Innym niż podstawowy</source>
        <translation>Other than basic</translation>
    </message>
    <message>
        <source>Dowolnym</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>Żadnym</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Wszystkie [Dowolnym i Żadnym]</source>
        <translation>All [Any and None]</translation>
    </message>
    <message>
        <source>Usuń oznaczenie wybranych pozycji</source>
        <translation>Remove the mark of the selected items</translation>
    </message>
    <message>
        <source>Grupowanie multimediów</source>
        <translation>Multimedia grouping</translation>
    </message>
    <message>
        <source>Grupuj według obiektu</source>
        <translation>Group by object</translation>
    </message>
    <message>
        <source>Grupuj według kategorii</source>
        <translation>Group by category</translation>
    </message>
    <message>
        <source>Grupuj według pliku</source>
        <translation>Group by file</translation>
    </message>
    <message>
        <source>Grupuj według pliku (&gt;1)</source>
        <translation>Group by file (&gt;1)</translation>
    </message>
    <message>
        <source>Zwiń wszystkie grupy</source>
        <translation>Collapse all groups</translation>
    </message>
    <message>
        <source>Rozwiń wszystkie grupy</source>
        <translation>Expand all groups</translation>
    </message>
    <message>
        <source>Dostosuj kolumny</source>
        <translation>Customize columns</translation>
    </message>
    <message>
        <source>Zaznacz wszystkie obiekty na liście</source>
        <translation>Select all objects in the list</translation>
    </message>
    <message>
        <source>Sortuj wg.  [Nazwisko] + [Imię]</source>
        <translation>Sort by  [Surname] + [Given name]</translation>
    </message>
    <message>
        <source>Karta</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Odswież</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Odśwież i uwzględnij sortowanie</source>
        <translation>Refresh and apply sorting</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Osoba / Związek</source>
        <translation>Person / Union</translation>
    </message>
    <message>
        <source>Dotyczy</source>
        <translation>Concerns</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Numer aktu</source>
        <translation>Act number</translation>
    </message>
    <message>
        <source>Strona</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Prywatne</source>
        <translation>Private</translation>
    </message>
    <message>
        <source>Wiarygodność</source>
        <translation>Reliability</translation>
    </message>
    <message>
        <source>Zdjęcie, skan #1</source>
        <translation>Photo, scan #1</translation>
    </message>
    <message>
        <source>Zdjęcie, skan #2</source>
        <translation>Photo, scan #2</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Typ monografii</source>
        <translation>Monograph type</translation>
    </message>
    <message>
        <source>Nazwa pliku</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>wszystkie</source>
        <translation>all</translation>
    </message>
    <message>
        <source>monografia osoby</source>
        <translation>person monograph</translation>
    </message>
    <message>
        <source>monografia związku</source>
        <translation>union monograph</translation>
    </message>
    <message>
        <source>monografia drzewa</source>
        <translation>tree monograph</translation>
    </message>
    <message>
        <source>monografia zdarzenia z historii rodziny</source>
        <translation>family-history event monograph</translation>
    </message>
    <message>
        <source>monografia miejsca</source>
        <translation>place monograph</translation>
    </message>
    <message>
        <source>Źródła</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>&amp;Rodzice</source>
        <translation>&amp;Parents</translation>
    </message>
    <message>
        <source>&amp;Kopia</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Pokrewieństwo ...</source>
        <translation>Kinship ...</translation>
    </message>
    <message>
        <source>Wybrane osoby</source>
        <translation>Selected persons</translation>
    </message>
    <message>
        <source>&amp;Formularz</source>
        <translation>&amp;Form</translation>
    </message>
    <message>
        <source>Związki &amp;męża</source>
        <translation>&amp;Husband&apos;s unions</translation>
    </message>
    <message>
        <source>Dane męża</source>
        <translation>Husband&apos;s data</translation>
    </message>
    <message>
        <source>&amp;Związki żony</source>
        <translation>&amp;Wife&apos;s unions</translation>
    </message>
    <message>
        <source>Dane żony</source>
        <translation>Wife&apos;s data</translation>
    </message>
    <message>
        <source>Wybrane związki</source>
        <translation>Selected unions</translation>
    </message>
    <message>
        <source>&amp;Pokaż  (F8)</source>
        <translation>&amp;Show  (F8)</translation>
    </message>
    <message>
        <source>&amp;Dodaj  (Ins)</source>
        <translation>&amp;Add  (Ins)</translation>
    </message>
    <message>
        <source>Odwołania do źródeł</source>
        <translation>Source citations</translation>
    </message>
    <message>
        <source>Eksport HTML</source>
        <translation>HTML export</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Kafelki</source>
        <translation>Tiles</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Pokaż/Ukryj okno podglądu</source>
        <translation>Show/Hide the preview pane</translation>
    </message>
    <message>
        <source> Podgląd zdjęcia grupowego </source>
        <translation> Group photo preview </translation>
    </message>
    <message>
        <source> Podgląd zdjęcia </source>
        <translation> Photo preview </translation>
    </message>
    <message>
        <source>Dane osoby, związku, miejsca, karty grobu lub zdarzenia</source>
        <translation>Data of the person, union, place, grave card or event</translation>
    </message>
    <message>
        <source>Numer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Nazwa znacznika</source>
        <translation>Marker name</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Zdjęcie</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>&amp;Właściwości</source>
        <translation>&amp;Properties</translation>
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
        <source>Podgląd HTML</source>
        <translation>HTML preview</translation>
    </message>
    <message>
        <source>PDF A4 Pionowy</source>
        <translation>PDF A4 Portrait</translation>
    </message>
    <message>
        <source>PDF A4 Pionowy 1/2</source>
        <translation>PDF A4 Portrait 1/2</translation>
    </message>
    <message>
        <source>PDF A4 Poziomy</source>
        <translation>PDF A4 Landscape</translation>
    </message>
    <message>
        <source>PDF A4 Auto</source>
        <translation>PDF A4 Auto</translation>
    </message>
    <message>
        <source>JPEG (zdjęcie)</source>
        <translation>JPEG (photo)</translation>
    </message>
    <message>
        <source>PDF (opis zdjęcia)</source>
        <translation>PDF (photo description)</translation>
    </message>
    <message>
        <source>Eksport PDF</source>
        <translation>PDF export</translation>
    </message>
    <message>
        <source>&amp;Zapisz do pliku</source>
        <translation>&amp;Save to file</translation>
    </message>
    <message>
        <source>Mutlimedia [Wszystko]</source>
        <translation>Multimedia [All]</translation>
    </message>
    <message>
        <source>Wszystko</source>
        <translation>Everything</translation>
    </message>
    <message>
        <source>dotyczące Osób</source>
        <translation>of Persons</translation>
    </message>
    <message>
        <source>dotyczące Osób żyjących</source>
        <translation>of living Persons</translation>
    </message>
    <message>
        <source>dotyczące Osób zmarłych</source>
        <translation>of deceased Persons</translation>
    </message>
    <message>
        <source>dotyczące Związków</source>
        <translation>of Unions</translation>
    </message>
    <message>
        <source>dotyczące Zdarzeń</source>
        <translation>of Events</translation>
    </message>
    <message>
        <source>dotyczące Kart grobów</source>
        <translation>of Grave cards</translation>
    </message>
    <message>
        <source>dotyczące Miejsc</source>
        <translation>of Places</translation>
    </message>
    <message>
        <source>dotyczące Źródeł</source>
        <translation>of Sources</translation>
    </message>
    <message>
        <source>bez powiązania do obiektu</source>
        <translation>not linked to any object</translation>
    </message>
    <message>
        <source>Zdjęcia</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Audio/Wideo</source>
        <translation>Audio/Video</translation>
    </message>
    <message>
        <source>Ddokumenty</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Strony WWW</source>
        <translation>Web pages</translation>
    </message>
    <message>
        <source>Profilowe</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Nie profilowe</source>
        <translation>Not profile</translation>
    </message>
    <message>
        <source>Publiczne</source>
        <translation>Public</translation>
    </message>
    <message>
        <source>Należące do kategorii</source>
        <translation>Belonging to the category</translation>
    </message>
    <message>
        <source>Multimedia [</source>
        <translation>Multimedia [</translation>
    </message>
    <message>
        <source>Zdjęcie / skan / URL #1</source>
        <translation>Photo / scan / URL #1</translation>
    </message>
    <message>
        <source>Zdjęcie / skan / URL #2</source>
        <translation>Photo / scan / URL #2</translation>
    </message>
    <message>
        <source>Dane osoby/związku</source>
        <translation>Person/union data</translation>
    </message>
    <message>
        <source>Wybierz osobę z listy...</source>
        <translation>Choose a person from the list...</translation>
    </message>
    <message>
        <source>Wybierz osobę z listy i dodaj do niej odwołanie do źródła</source>
        <translation>Choose a person from the list and add a source citation to them</translation>
    </message>
    <message>
        <source>Wybierz związek z listy...</source>
        <translation>Choose a union from the list...</translation>
    </message>
    <message>
        <source>Wybierz związek z listy i dodaj do niego odwołanie do źródła</source>
        <translation>Choose a union from the list and add a source citation to it</translation>
    </message>
    <message>
        <source>Edytuj ...</source>
        <translation>Edit ...</translation>
    </message>
    <message>
        <source>Źródło ...</source>
        <translation>Source ...</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Lista odwołań do miejsca: </source>
        <translation>References to the place: </translation>
    </message>
    <message>
        <source>Wybierz typ</source>
        <translation>Choose the type</translation>
    </message>
    <message>
        <source>&amp;Podgląd</source>
        <translation>&amp;Preview</translation>
    </message>
    <message>
        <source>Podgląd wydruku</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>&amp;Pokaż dane</source>
        <translation>&amp;Show data</translation>
    </message>
    <message>
        <source>Pokaż dane obiektu, którego dotyczy monografia</source>
        <translation>Show the data of the object the monograph is about</translation>
    </message>
    <message>
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Podglad danych osoby/związku w trybie do wydruku</source>
        <translation>Person/union data preview in print mode</translation>
    </message>
    <message>
        <source>Wszystkie osoby</source>
        <translation>All persons</translation>
    </message>
    <message>
        <source>Wszystkie związki</source>
        <translation>All unions</translation>
    </message>
    <message>
        <source>Drzewo</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>Adres: </source>
        <translation>Address: </translation>
    </message>
    <message>
        <source>Zestawienie ilościowe ...</source>
        <translation>Quantitative summary ...</translation>
    </message>
    <message>
        <source>Rocznice ...</source>
        <translation>Anniversaries ...</translation>
    </message>
    <message>
        <source>Lista związków ...</source>
        <translation>List of unions ...</translation>
    </message>
    <message>
        <source>Lista miejsc ...</source>
        <translation>List of places ...</translation>
    </message>
    <message>
        <source>Format daty</source>
        <translation>Date format</translation>
    </message>
    <message>
        <source>Format daty imienin</source>
        <translation>Name-day date format</translation>
    </message>
    <message>
        <source>Kopia danych - plik danych KV (*kv, *.cab) ...</source>
        <translation>Data copy - KV data file (*kv, *.cab) ...</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Pomoc (PDF)</source>
        <translation>Help (PDF)</translation>
    </message>
    <message>
        <source>FAQ (najczęstsze pytania i odpowiedzi)</source>
        <translation>FAQ (frequently asked questions)</translation>
    </message>
    <message>
        <source>Strona programu</source>
        <translation>Program website</translation>
    </message>
    <message>
        <source>Wskaż plik z kopią danych</source>
        <translation>Choose the file with the data copy</translation>
    </message>
    <message>
        <source>Niepoprawny plik kopii!</source>
        <translation>Invalid copy file!</translation>
    </message>
    <message>
        <source>Dysk z którego uruchomiono program został usunięty z systemu.
Włoż ponownie dysk zanim zamkniesz ten komunikat. W przeciwnym wypadku program zostanie automatycznie zamknięty!</source>
        <translation>The drive the program was started from has been removed from the system.
Insert the drive again before you close this message. Otherwise the program will be closed automatically!</translation>
    </message>
    <message>
        <source>Zamień miejscami   [Maż &lt;--&gt; Żona]</source>
        <translation>Swap places   [Husband &lt;--&gt; Wife]</translation>
    </message>
    <message>
        <source>Kalkulator pokrewieństwa</source>
        <translation>Relationship calculator</translation>
    </message>
    <message>
        <source>Formularz rodzinny</source>
        <translation>Family form</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Wydruk PDF: Widok dziecka</source>
        <translation>PDF printout: Child view</translation>
    </message>
    <message>
        <source>Wydruk PDF: Widok dziecka - mąż</source>
        <translation>PDF printout: Child view - husband</translation>
    </message>
    <message>
        <source>Wydruk PDF: Widok dziecka - żona</source>
        <translation>PDF printout: Child view - wife</translation>
    </message>
    <message>
        <source>Wydruk PDF: Widok związku</source>
        <translation>PDF printout: Union view</translation>
    </message>
    <message>
        <source>Widok dziecka dla: </source>
        <translation>Child view for: </translation>
    </message>
    <message>
        <source>Dodaj do rodziny</source>
        <translation>Add to family</translation>
    </message>
    <message>
        <source>Przenieś zdjęcie do zdjęć grupowych</source>
        <translation>Move the photo to the group photos</translation>
    </message>
    <message>
        <source>Zmień status na</source>
        <translation>Change status to</translation>
    </message>
    <message>
        <source>Domyślne</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Pobierz plik do lokalnego folderu</source>
        <translation>Download the file to a local folder</translation>
    </message>
    <message>
        <source>Połącz miejsca [zaznacz 2 miejsca na liście]</source>
        <translation>Join places [select 2 places on the list]</translation>
    </message>
    <message>
        <source>pierwsze</source>
        <translation>first</translation>
    </message>
    <message>
        <source>drugie</source>
        <translation>second</translation>
    </message>
    <message>
        <source> scal do: </source>
        <translation> merge into: </translation>
    </message>
    <message>
        <source>Monografia</source>
        <translation>Monograph</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Porządkuj folder monografii</source>
        <translation>Tidy the monograph folder</translation>
    </message>
    <message>
        <source>Właściwości pliku ...</source>
        <translation>File properties ...</translation>
    </message>
    <message>
        <source>Arkusze genealogiczne ...</source>
        <translation>Genealogical sheets ...</translation>
    </message>
    <message>
        <source>do formatu vCard (*.vcf)</source>
        <translation>to vCard (*.vcf)</translation>
    </message>
    <message>
        <source>do formatu Graphviz</source>
        <translation>to Graphviz</translation>
    </message>
    <message>
        <source>wybrany zakres danych z pliku KV (*.kv) ...</source>
        <translation>a chosen part of a data file (*.kv) ...</translation>
    </message>
    <message>
        <source>Rodzice chrzestni ...</source>
        <translation>Godparents ...</translation>
    </message>
    <message>
        <source>Komentarze ...</source>
        <translation>Comments ...</translation>
    </message>
    <message>
        <source>Lista osób ...</source>
        <translation>Person list ...</translation>
    </message>
    <message>
        <source>Kafelki ...</source>
        <translation>Tiles ...</translation>
    </message>
    <message>
        <source>&amp;Sortuj</source>
        <translation>&amp;Sort</translation>
    </message>
    <message>
        <source>Dla wszystkich</source>
        <translation>For everyone</translation>
    </message>
    <message>
        <source>Tylko dla osób spełniających warunki filtru</source>
        <translation>Only for persons that pass the filter</translation>
    </message>
    <message>
        <source>Edytuj listę rodzin ...</source>
        <translation>Edit the list of families ...</translation>
    </message>
    <message>
        <source>Osoby - Dodaj wszystkie zaznaczone osoby na liście do rodziny ...</source>
        <translation>Persons - Add all selected persons of the list to a family ...</translation>
    </message>
    <message>
        <source>Osoby - Dodaj wszystkie osoby z listy do rodziny ...</source>
        <translation>Persons - Add all persons of the list to a family ...</translation>
    </message>
    <message>
        <source>Osoby - Usuń zawartość pola [Rodzina] dla wszystkich osób z listy</source>
        <translation>Persons - Clear the [Family] field of all persons of the list</translation>
    </message>
    <message>
        <source>Związki - Dodaj wszystkie zaznaczone związki na liście do rodziny ...</source>
        <translation>Unions - Add all selected unions of the list to a family ...</translation>
    </message>
    <message>
        <source>Związki - Dodaj wszystkie związki z listy do rodziny ...</source>
        <translation>Unions - Add all unions of the list to a family ...</translation>
    </message>
    <message>
        <source>Związki - Usuń zawartość pola [Rodzina] dla wszystkich związków z listy</source>
        <translation>Unions - Clear the [Family] field of all unions of the list</translation>
    </message>
    <message>
        <source>Korekta danych</source>
        <translation>Data corrections</translation>
    </message>
    <message>
        <source>Kalkulator Soundex ...</source>
        <translation>Soundex calculator ...</translation>
    </message>
    <message>
        <source>&amp;Dodaj   (Ins)</source>
        <translation>&amp;Add   (Ins)</translation>
    </message>
    <message>
        <source>Usta&amp;wienia</source>
        <translation>Se&amp;ttings</translation>
    </message>
    <message>
        <source>&amp;Odśwież</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>Kalkulator dat ...</source>
        <translation>Date calculator ...</translation>
    </message>
    <message>
        <source>Arkusze genealogiczne</source>
        <translation>Genealogical sheets</translation>
    </message>
    <message>
        <source>(PDF)  Karta osoby</source>
        <translation>(PDF)  Person sheet</translation>
    </message>
    <message>
        <source>(PDF)  Karta związku</source>
        <translation>(PDF)  Union sheet</translation>
    </message>
    <message>
        <source>(PDF)  Karta grobu</source>
        <translation>(PDF)  Grave card</translation>
    </message>
    <message>
        <source>(DOC)  Karta osoby</source>
        <translation>(DOC)  Person sheet</translation>
    </message>
    <message>
        <source>(DOC)  Karta związku</source>
        <translation>(DOC)  Union sheet</translation>
    </message>
    <message>
        <source>(DOC)  Karta grobu</source>
        <translation>(DOC)  Grave card</translation>
    </message>
    <message>
        <source>Wylicz dane dynamiczne /imię ojca, imię matki, .../</source>
        <translation>Compute derived data /father&apos;s name, mother&apos;s name, .../</translation>
    </message>
    <message>
        <source>Wylicz liczbę przodków i potomków dla wszystkich osób</source>
        <translation>Compute the numbers of ancestors and descendants of all persons</translation>
    </message>
    <message>
        <source>Historia rodziny</source>
        <translation>Family history</translation>
    </message>
    <message>
        <source>Lista zdarzeń</source>
        <translation>List of events</translation>
    </message>
    <message>
        <source>Generuj raport ...</source>
        <translation>Generate report ...</translation>
    </message>
    <message>
        <source>Pusty formularz</source>
        <translation>Empty form</translation>
    </message>
    <message>
        <source>&amp;Język</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Nie można zapisać wybranego języka programu.</source>
        <translation>The chosen interface language could not be saved.</translation>
    </message>
    <message>
        <source>Język programu zmieni się po ponownym uruchomieniu programu.

Czy uruchomić program ponownie teraz?</source>
        <translation>The interface language will change when the program is started again.

Start the program again now?</translation>
    </message>
    <message>
        <source>Lista kart grobów ...</source>
        <translation>Grave card list ...</translation>
    </message>
    <message>
        <source>Ustawienia wydruku...</source>
        <translation>Printout settings...</translation>
    </message>
    <message>
        <source>Wyszukiwanie duplikatów osób ...</source>
        <translation>Search for duplicate persons ...</translation>
    </message>
    <message>
        <source>Lista plików multimedialnych</source>
        <translation>List of multimedia files</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku: </source>
        <translation>The file cannot be saved: </translation>
    </message>
    <message>
        <source>Dotyczy: </source>
        <translation>Concerns: </translation>
    </message>
    <message>
        <source>Pobieranie plików</source>
        <translation>Downloading files</translation>
    </message>
    <message>
        <source>Wszystkie pliki (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Lista [CSV] ...</source>
        <translation>List [CSV] ...</translation>
    </message>
    <message>
        <source>Raporty i zestawienia</source>
        <translation>Reports and summaries</translation>
    </message>
    <message>
        <source>Lista [PDF] ...</source>
        <translation>List [PDF] ...</translation>
    </message>
    <message>
        <source>Aktualizuj atrybuty (Dotyczy i Dotyczy opis)</source>
        <translation>Update the attributes (Concerns and Concerns description)</translation>
    </message>
    <message>
        <source>Usuń status Prywatne dla zdjęć domyślnych dot. [osób, związków, kart grobów, miejsc]</source>
        <translation>Remove the Private status of the default photos of [persons, unions, grave cards, places]</translation>
    </message>
    <message>
        <source>Pokaż na liście osób, osoby z włączoną opcją Przypominaj o  rocznicach</source>
        <translation>Show in the person list the persons with the option Remind of  anniversaries on</translation>
    </message>
    <message>
        <source>Pokaż na liście osób, osoby z wyłączoną opcją Przypominaj o  rocznicach</source>
        <translation>Show in the person list the persons with the option Remind of  anniversaries off</translation>
    </message>
    <message>
        <source>Nazwy rocznic ślubnych</source>
        <translation>Names of wedding anniversaries</translation>
    </message>
    <message>
        <source>Kartka z kalendarza</source>
        <translation>Page of the calendar</translation>
    </message>
    <message>
        <source>Multimedia ID: </source>
        <translation>Multimedia ID: </translation>
    </message>
    <message>
        <source>Zdjęcie ID: </source>
        <translation>Picture ID: </translation>
    </message>
    <message>
        <source>Zdjęcie grupowe ID: </source>
        <translation>Group photo ID: </translation>
    </message>
    <message>
        <source>Odwołanie #1 ID: </source>
        <translation>Citation #1 ID: </translation>
    </message>
    <message>
        <source>Odwołanie #2 ID: </source>
        <translation>Citation #2 ID: </translation>
    </message>
    <message>
        <source>Monografia ID: </source>
        <translation>Monograph ID: </translation>
    </message>
    <message>
        <source>Analiza zdjeć:</source>
        <translation>Analysing pictures:</translation>
    </message>
    <message>
        <source>Plik %1 już istnieje. Czy chcesz go zastąpić?</source>
        <translation>The file %1 already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku:</source>
        <translation>Cannot write the file:</translation>
    </message>
    <message>
        <source>Dane zostały wczytane poprawnie!</source>
        <translation>The data has been loaded successfully!</translation>
    </message>
    <message>
        <source>Nie można uruchomić programu Ormaweb:</source>
        <translation>Cannot start Ormaweb:</translation>
    </message>
    <message>
        <source>Zobacz listę opublikowanych stron</source>
        <translation>See the list of published pages</translation>
    </message>
    <message>
        <source>Opublikuj dane w serwisie </source>
        <translation>Publish the data on the portal </translation>
    </message>
    <message>
        <source>Informacje o serwisie</source>
        <translation>About the portal</translation>
    </message>
    <message>
        <source>Drzewo 1</source>
        <translation>Tree 1</translation>
    </message>
    <message>
        <source>Drzewo 2</source>
        <translation>Tree 2</translation>
    </message>
    <message>
        <source>Eksport HTML (lista)</source>
        <translation>HTML export (list)</translation>
    </message>
    <message>
        <source>Wskaż zdjęcie grupowe</source>
        <translation>Choose the group photo</translation>
    </message>
    <message>
        <source>Wszystkie pliki (*.jpg *.jpeg *.jfif *.gif *.png *.bmp);;JPEG/JFIF (*.jpg *.jpeg *.jfif);;PNG (*.png);;Bitmaps (*.bmp)</source>
        <translation>All files (*.jpg *.jpeg *.jfif *.gif *.png *.bmp);;JPEG/JFIF (*.jpg *.jpeg *.jfif);;PNG (*.png);;Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>Pokaż (F8)</source>
        <translation>Show (F8)</translation>
    </message>
    <message>
        <source>do pliku KV (*.kv) ...</source>
        <translation>to a KV file (*.kv) ...</translation>
    </message>
    <message>
        <source>do serwisu Rodelia...</source>
        <translation>to the Rodelia service...</translation>
    </message>
</context>
<context>
    <name>TFormSortujOsoby</name>
    <message>
        <source>Sortowanie danych</source>
        <translation>Sorting data</translation>
    </message>
    <message>
        <source> Kryteria sortowania </source>
        <translation> Sort criteria </translation>
    </message>
    <message>
        <source>Sortuj według </source>
        <translation>Sort by </translation>
    </message>
    <message>
        <source>Następnie według</source>
        <translation>Then by</translation>
    </message>
    <message>
        <source>Rosnąco</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Malejąco</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Resetuj</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Zastosuj</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormSzukajOsoby</name>
    <message>
        <source> - wybierz -</source>
        <translation> - choose -</translation>
    </message>
    <message>
        <source>TAK</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NIE</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Lista filtrów</source>
        <translation>Filter list</translation>
    </message>
    <message>
        <source>Nowy</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Duplikuj</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source> Kryteria filtrowania </source>
        <translation> Filter criteria </translation>
    </message>
    <message>
        <source>Nazwa pola</source>
        <translation>Field name</translation>
    </message>
    <message>
        <source>Warunek</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Wartość</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>&gt;=</source>
        <translation>&gt;=</translation>
    </message>
    <message>
        <source>&lt;=</source>
        <translation>&lt;=</translation>
    </message>
    <message>
        <source>- zawiera -</source>
        <translation>- contains -</translation>
    </message>
    <message>
        <source>- nie zawiera -</source>
        <translation>- does not contain -</translation>
    </message>
    <message>
        <source>- puste -</source>
        <translation>- empty -</translation>
    </message>
    <message>
        <source>- niepuste -</source>
        <translation>- not empty -</translation>
    </message>
    <message>
        <source>Suma</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Kobiety</source>
        <translation>Women</translation>
    </message>
    <message>
        <source>Mężczyżni</source>
        <translation>Men</translation>
    </message>
    <message>
        <source>Nieznana</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Błędna data zgonu</source>
        <translation>Wrong date of death</translation>
    </message>
    <message>
        <source>Osoby zmarłe</source>
        <translation>Deceased persons</translation>
    </message>
    <message>
        <source>Brak powiązań z innymi osobami</source>
        <translation>No links to other persons</translation>
    </message>
    <message>
        <source>Brak współmałżonków</source>
        <translation>No spouses</translation>
    </message>
    <message>
        <source>Więcej niż jeden związek</source>
        <translation>More than one union</translation>
    </message>
    <message>
        <source>Brak rodziców</source>
        <translation>No parents</translation>
    </message>
    <message>
        <source>Dane kompletne</source>
        <translation>Complete data</translation>
    </message>
    <message>
        <source>Ustawiona opcja Przypomnij o rocznicach</source>
        <translation>Option Remind of anniversaries set</translation>
    </message>
    <message>
        <source>Zdjęcie domślne</source>
        <translation>Default picture</translation>
    </message>
    <message>
        <source>Rodzic chrzestny</source>
        <translation>Godparent</translation>
    </message>
    <message>
        <source>Pierwsza osoba zmarła</source>
        <translation>First person deceased</translation>
    </message>
    <message>
        <source>Druga osoba zmarła</source>
        <translation>Second person deceased</translation>
    </message>
    <message>
        <source>Brak dzieci</source>
        <translation>No children</translation>
    </message>
    <message>
        <source>Związki niepełne</source>
        <translation>Incomplete unions</translation>
    </message>
    <message>
        <source>Zdjęcie domyślne</source>
        <translation>Default picture</translation>
    </message>
    <message>
        <source>Błędne związki</source>
        <translation>Wrong unions</translation>
    </message>
    <message>
        <source>Mają dzieci ze statusem [Adopcja]</source>
        <translation>Have children with the status [Adoption]</translation>
    </message>
    <message>
        <source>Mają dzieci ze statusem [Wątpliwe]</source>
        <translation>Have children with the status [Doubtful]</translation>
    </message>
    <message>
        <source>Mąż - brak rodziców</source>
        <translation>Husband - no parents</translation>
    </message>
    <message>
        <source>Żona - brak rodziców</source>
        <translation>Wife - no parents</translation>
    </message>
    <message>
        <source>Mąż - brak innych związków</source>
        <translation>Husband - no other unions</translation>
    </message>
    <message>
        <source>Żona - brak innych związków</source>
        <translation>Wife - no other unions</translation>
    </message>
    <message>
        <source>Brak pliku na dysku twardym</source>
        <translation>No file on the hard disk</translation>
    </message>
    <message>
        <source>Prywatne</source>
        <translation>Private</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Zdarzenia</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Notatki</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Źródła</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>Karta grobu</source>
        <translation>Grave card</translation>
    </message>
    <message>
        <source>Zadania</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Komentarze</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Monografie</source>
        <translation>Monographs</translation>
    </message>
    <message>
        <source>Nazwa filtra</source>
        <translation>Filter name</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zapisz jako nowy</source>
        <translation>Save as new</translation>
    </message>
    <message>
        <source>Wyczyść formularz</source>
        <translation>Clear the form</translation>
    </message>
    <message>
        <source>Zapisz i zastosuj</source>
        <translation>Save and apply</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormSzukajPlikow</name>
    <message>
        <source>Nazwa pliku</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Rozmiar</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Data utworzenia</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Ostatni zapis</source>
        <translation>Last written</translation>
    </message>
    <message>
        <source>Szukaj plików programu Ormadel</source>
        <translation>Find Ormadel files</translation>
    </message>
    <message>
        <source>Szukaj w katalogu</source>
        <translation>Search in folder</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Wybierz katalog</source>
        <translation>Choose a folder</translation>
    </message>
</context>
<context>
    <name>TFormTekst</name>
    <message>
        <source>Tekst</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TFormToDoList</name>
    <message>
        <source>Wszystkie</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Do wykonania</source>
        <translation>To do</translation>
    </message>
    <message>
        <source>Liczba pozycji: </source>
        <translation>Number of items: </translation>
    </message>
    <message>
        <source>Lista zadań</source>
        <translation>Task list</translation>
    </message>
    <message>
        <source>Lista zadań dla: </source>
        <translation>Task list for: </translation>
    </message>
    <message>
        <source>LP</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Temat</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Dotyczy</source>
        <translation>Concerns</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Priorytet</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Usuń filtr</source>
        <translation>Remove the filter</translation>
    </message>
    <message>
        <source>Usuń filtr dla [osoba/związek]</source>
        <translation>Remove the filter for [person/union]</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Wyszukaj</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Wybierz zadanie do edycji</source>
        <translation>Choose a task to edit</translation>
    </message>
    <message>
        <source>Wybierz osobę z listy</source>
        <translation>Choose a person from the list</translation>
    </message>
    <message>
        <source>Wybierz związek z listy</source>
        <translation>Choose a union from the list</translation>
    </message>
    <message>
        <source>Edytuj...</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>Usuń powiązanie</source>
        <translation>Remove the link</translation>
    </message>
    <message>
        <source>&amp;Usuń  (Del)</source>
        <translation>&amp;Delete  (Del)</translation>
    </message>
    <message>
        <source>&amp;Dodaj   (Ins)</source>
        <translation>&amp;Add   (Ins)</translation>
    </message>
    <message>
        <source>Drukuj &amp;PDF</source>
        <translation>Print &amp;PDF</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormTworzNowyZwiazek</name>
    <message>
        <source>Tworzenie nowego zwiąku</source>
        <translation>Creating a new union</translation>
    </message>
    <message>
        <source> Wybierz rodzaj związku, który chcesz utworzyć  </source>
        <translation> Choose the kind of union you want to create  </translation>
    </message>
    <message>
        <source>Związek z nową osobą</source>
        <translation>Union with a new person</translation>
    </message>
    <message>
        <source>Związek z osobą, która jest już w bazie danych</source>
        <translation>Union with a person already in the database</translation>
    </message>
    <message>
        <source>Związek bez określenia współmałżonka</source>
        <translation>Union without a spouse given</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormUstawieniaProgramu</name>
    <message>
        <source>Nie pokazuj okna postępu wczytywania danych</source>
        <translation>Do not show the data loading progress window</translation>
    </message>
    <message>
        <source>Na formularzu osoby (dla nowych osób) automatycznie ustaw płeć przy wyjściu z pola [Imię]</source>
        <translation>On the person form (for new persons) set the sex automatically when leaving the [First name] field</translation>
    </message>
    <message>
        <source>Ustaw kolor czcionki na listach dla wybranych pozycji na  [clHighlightText]</source>
        <translation>Set the font colour of selected list rows to  [clHighlightText]</translation>
    </message>
    <message>
        <source>Nie ustawiaj kursora w polu [Imię] podczas edycji danych osoby</source>
        <translation>Do not put the cursor in the [First name] field when editing a person</translation>
    </message>
    <message>
        <source>Wyświetlaj dane na kartach [osoby, związki, multimedia, ...] zawsze w postaci listy</source>
        <translation>Always show the data on the tabs [persons, unions, multimedia, ...] as a list</translation>
    </message>
    <message>
        <source>Pozwalaj na tworzenie związków pomiędzy osobami tej samej płci</source>
        <translation>Allow unions between persons of the same sex</translation>
    </message>
    <message>
        <source>Podczas włączonego widoku Kafelki nie używaj trybu przezroczystości</source>
        <translation>Do not use transparency while the Tiles view is on</translation>
    </message>
    <message>
        <source>Wyszukuj nazwiska osoby jednocześnie w polu NAZWISKO i NAZWISKO RODOWE</source>
        <translation>Search surnames in both the SURNAME and the MAIDEN NAME fields</translation>
    </message>
    <message>
        <source>Dołącz do listy wykształcenia domyślne wartości</source>
        <translation>Add the default values to the education list</translation>
    </message>
    <message>
        <source>Zapamiętaj położenie formularzy po zamknięciu programu</source>
        <translation>Remember the positions of the forms after closing the program</translation>
    </message>
    <message>
        <source>Pytaj o zapis generowanego widoku drzewa do karty: Drzewa</source>
        <translation>Ask whether to save a generated tree view on the tab: Trees</translation>
    </message>
    <message>
        <source>Automatycznie przebuduj widok jeżeli zostały zmienione dane osób i związków</source>
        <translation>Rebuild the view automatically when the data of persons and unions changed</translation>
    </message>
    <message>
        <source>Twórz kopię pliku przed każdym zapisaniem danych</source>
        <translation>Make a copy of the file before every save</translation>
    </message>
    <message>
        <source>Dla dat z prefiksem (przed, po, około) użyj symboli (&lt;,&gt;,~) </source>
        <translation>For dates with a prefix (before, after, about) use the symbols (&lt;,&gt;,~) </translation>
    </message>
    <message>
        <source>Ustaw status nowych plików multimedialnych na [publiczne]</source>
        <translation>Set the status of new multimedia files to [public]</translation>
    </message>
    <message>
        <source>Nie korzystaj z miniaturek z plików graficznych</source>
        <translation>Do not use the thumbnails stored in picture files</translation>
    </message>
    <message>
        <source>Dołącz do listy kategorii kategorie domyślne</source>
        <translation>Add the default categories to the category list</translation>
    </message>
    <message>
        <source>Zawsze wyświetlaj zdjęcia i opis na widokach (nawet przy bardzo małych skalach &lt; 25)</source>
        <translation>Always show pictures and descriptions on views (even at very small scales &lt; 25)</translation>
    </message>
    <message>
        <source>Wyświetlaj nazwy brakujących plików kolorem  czerwonym</source>
        <translation>Show the names of missing files in  red</translation>
    </message>
    <message>
        <source>Ustawienia programu</source>
        <translation>Program settings</translation>
    </message>
    <message>
        <source>Ogólne</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Bezpieczeństwo danych</source>
        <translation>Data safety</translation>
    </message>
    <message>
        <source>Etykiety</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Konfiguracja</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Raporty</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Wyświetlaj osoby i związki na liście w grupach po </source>
        <translation>Show persons and unions on the list in groups of </translation>
    </message>
    <message>
        <source>Sprawdzaj przy uruchamianiu, czy jest nowa wersja programu</source>
        <translation>Check at start whether there is a new program version</translation>
    </message>
    <message>
        <source>Pulpit - Pokaż sekcję [Najbliższe rocznice] jako pierwszą</source>
        <translation>Desktop - Show the section [Coming anniversaries] first</translation>
    </message>
    <message>
        <source>Wskaż folder na pliki tymczasowe</source>
        <translation>Choose the folder for temporary files</translation>
    </message>
    <message>
        <source>Folder na pliki tymczasowe</source>
        <translation>Folder for temporary files</translation>
    </message>
    <message>
        <source>kobieta</source>
        <translation>female</translation>
    </message>
    <message>
        <source>mężczyzna</source>
        <translation>male</translation>
    </message>
    <message>
        <source>nieokreślona</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Domyślna płeć dla nowych osób</source>
        <translation>Default sex of new persons</translation>
    </message>
    <message>
        <source>zawsze</source>
        <translation>always</translation>
    </message>
    <message>
        <source>zawsze jako stronę startową</source>
        <translation>always as the start page</translation>
    </message>
    <message>
        <source>nigdy</source>
        <translation>never</translation>
    </message>
    <message>
        <source>Pokaż Pulpit</source>
        <translation>Show the Desktop</translation>
    </message>
    <message>
        <source>Wskaż katalog na kopie pliku danych</source>
        <translation>Choose the folder for copies of the data file</translation>
    </message>
    <message>
        <source>Katalog na kopie zapasowe pliku danych</source>
        <translation>Folder for backup copies of the data file</translation>
    </message>
    <message>
        <source>Automatycznie zapisuj dane co</source>
        <translation>Save the data automatically every</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Nazwa etykiety dla pola Pole %1</source>
        <translation>Label of the field Field %1</translation>
    </message>
    <message>
        <source>Symbol dla daty urodzenia</source>
        <translation>Symbol for the date of birth</translation>
    </message>
    <message>
        <source>Symbol dla daty zgonu</source>
        <translation>Symbol for the date of death</translation>
    </message>
    <message>
        <source>  Lokalizacja plików konfiguracyjnych </source>
        <translation>  Location of the configuration files </translation>
    </message>
    <message>
        <source>Eksport CSV</source>
        <translation>CSV export</translation>
    </message>
    <message>
        <source>Seperator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Kodowanie</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <source>Klucze API</source>
        <translation>API keys</translation>
    </message>
    <message>
        <source>LocationIQ API Token</source>
        <translation>LocationIQ API Token</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://locationiq.com/&quot;&gt;LocationIQ&lt;/a&gt; - interfejs zamieniający nazwy miejscowości na współrzędne geograficzne</source>
        <translation>&lt;a href=&quot;https://locationiq.com/&quot;&gt;LocationIQ&lt;/a&gt; - an interface that turns place names into geographic coordinates</translation>
    </message>
    <message>
        <source>Wskaż folder na pliki multimedialne</source>
        <translation>Choose the folder for multimedia files</translation>
    </message>
    <message>
        <source>Domyślny folder na pliki multimedialne</source>
        <translation>Default folder for multimedia files</translation>
    </message>
    <message>
        <source>Usuń z tego folderu pliki do których nie ma odwołań</source>
        <translation>Delete the files of this folder that nothing refers to</translation>
    </message>
    <message>
        <source>  Przy wstawianiu nowych plików  </source>
        <translation>  When inserting new files  </translation>
    </message>
    <message>
        <source>Skopiuj przeciągnięty lub wstawiony plik do domyślnego folderu i utwórz łącze do pliku</source>
        <translation>Copy the dropped or inserted file into the default folder and link to the copy</translation>
    </message>
    <message>
        <source>Utwórz łącze do przeciągniętego / wstawionego pliku</source>
        <translation>Link to the dropped / inserted file</translation>
    </message>
    <message>
        <source>Pytaj za każdym razem</source>
        <translation>Ask every time</translation>
    </message>
    <message>
        <source>Maksymalna szerokość miniaturek</source>
        <translation>Maximum thumbnail width</translation>
    </message>
    <message>
        <source>[%] w stosunku do domyślnej wartości</source>
        <translation>[%] of the default value</translation>
    </message>
    <message>
        <source>Rozdzielczość zdjęć na raportach</source>
        <translation>Resolution of pictures in reports</translation>
    </message>
    <message>
        <source>Ustawienia dla wersji mobilnej</source>
        <translation>Settings of the portable edition</translation>
    </message>
    <message>
        <source>Przechowuj pliki multimedialne w oddzielnych folderach</source>
        <translation>Keep multimedia files in separate folders</translation>
    </message>
    <message>
        <source>Włączenie tej opcji spowoduje, że pliki multimedialne  będą umieszczane w podfolderach [zdjęcia, zdjęcia grupowe, źródła, inne]</source>
        <translation>With this option multimedia files  are placed in subfolders [photos, group photos, sources, other]</translation>
    </message>
    <message>
        <source>Zachowaj strukturę folderów plików źródłowych</source>
        <translation>Keep the folder structure of the source files</translation>
    </message>
    <message>
        <source>Włączenie tej opcji spowoduje, że dołączony plik zostanie zapisany w folderze multimedia z zachowaniem źródłowej struktury folderów </source>
        <translation>With this option an attached file is stored in the multimedia folder keeping its source folder structure </translation>
    </message>
    <message>
        <source>Nagłówek raportu</source>
        <translation>Report header</translation>
    </message>
    <message>
        <source>Stopka raportu (Do treści stopki można dołączyć tekst np. Data:)</source>
        <translation>Report footer (the footer may include a text, e.g. Date:)</translation>
    </message>
    <message>
        <source>Dołącz do treści stopki datę utworzenia raportu</source>
        <translation>Add the date the report was made to the footer</translation>
    </message>
    <message>
        <source>Format daty</source>
        <translation>Date format</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Zastosuj</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormWczytywanieDanych</name>
    <message>
        <source>Osoby</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>Związki</source>
        <translation>Unions</translation>
    </message>
    <message>
        <source>Zdarzenia</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Zdjęcia</source>
        <translation>Photos</translation>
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
        <source>Źródła</source>
        <translation>Sources</translation>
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
        <source>Wyliczanie danych dynamicznych...</source>
        <translation>Computing the derived data...</translation>
    </message>
    <message>
        <source>Wyznaczanie liczby przodków...</source>
        <translation>Counting the ancestors...</translation>
    </message>
    <message>
        <source>Wyznaczanie liczby potomków...</source>
        <translation>Counting the descendants...</translation>
    </message>
    <message>
        <source>Analiza miejsc...</source>
        <translation>Analysing the places...</translation>
    </message>
    <message>
        <source>Analiza zdjęć...</source>
        <translation>Analysing the photos...</translation>
    </message>
    <message>
        <source>Wczytywanie danych</source>
        <translation>Loading data</translation>
    </message>
</context>
<context>
    <name>TFormWidokDrzewa</name>
    <message>
        <source>Czy chcesz zapisać bieżące ustawienia (układ, parametry graficzne) jako ustawienia domyślne dla nowych drzew?</source>
        <translation>Do you want to save the current settings (layout, graphic parameters) as the defaults for new trees?</translation>
    </message>
    <message>
        <source>Widok drzewa</source>
        <translation>Tree view</translation>
    </message>
    <message>
        <source>Drzewo</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>Osoby</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>Podsumowanie</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Skala: %1</source>
        <translation>Scale: %1</translation>
    </message>
    <message>
        <source>Zmień ustawienia drzewa</source>
        <translation>Change the tree settings</translation>
    </message>
    <message>
        <source>Utwórz drzewo dla innej osoby</source>
        <translation>Create a tree for another person</translation>
    </message>
    <message>
        <source>Ustaw nagłówek drzewa</source>
        <translation>Set the tree header</translation>
    </message>
    <message>
        <source>Ustaw stopkę drzewa</source>
        <translation>Set the tree footer</translation>
    </message>
    <message>
        <source>Drzewo potomków</source>
        <translation>Descendants tree</translation>
    </message>
    <message>
        <source>Drzewo przodków</source>
        <translation>Ancestors tree</translation>
    </message>
    <message>
        <source>Drzewo przodków i potomków</source>
        <translation>Ancestors and descendants tree</translation>
    </message>
    <message>
        <source>Drzewo przodków - układ wachlarza</source>
        <translation>Ancestors tree - fan layout</translation>
    </message>
    <message>
        <source>Drzewo potomków - Struktura liniowa</source>
        <translation>Descendants tree - Linear structure</translation>
    </message>
    <message>
        <source>Drzewo przodków - Struktura liniowa</source>
        <translation>Ancestors tree - Linear structure</translation>
    </message>
    <message>
        <source>Ograniczenie liczby pokoleń przodków</source>
        <translation>Limit of ancestor generations</translation>
    </message>
    <message>
        <source>Ograniczenie liczby pokoleń potomków</source>
        <translation>Limit of descendant generations</translation>
    </message>
    <message>
        <source>Układ drzewa pionowy</source>
        <translation>Vertical tree layout</translation>
    </message>
    <message>
        <source>Układ drzewa poziomy</source>
        <translation>Horizontal tree layout</translation>
    </message>
    <message>
        <source>Zestawy</source>
        <translation>Sets</translation>
    </message>
    <message>
        <source>Zmień zestaw parametrów graficznych</source>
        <translation>Change the set of graphic parameters</translation>
    </message>
    <message>
        <source>Centruj widok na wybraną osobę</source>
        <translation>Centre the view on the chosen person</translation>
    </message>
    <message>
        <source>Centruj widok na wybraną osobę w jednym kroku (bez animacji)</source>
        <translation>Centre the view on the chosen person in one step (no animation)</translation>
    </message>
    <message>
        <source>Plik</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zapisz i udstępnij drzewo na karcie Drzewa</source>
        <translation>Save and share the tree on the Trees tab</translation>
    </message>
    <message>
        <source>Zapisz bieżące ustawienia jako domyślne dla nowych widoków</source>
        <translation>Save the current settings as the defaults for new views</translation>
    </message>
    <message>
        <source>Drukuj drzewo ...</source>
        <translation>Print the tree ...</translation>
    </message>
    <message>
        <source>Zamów wydruk ...</source>
        <translation>Order a print ...</translation>
    </message>
    <message>
        <source>Drukuj drzewo do pliku w formacie</source>
        <translation>Print the tree to a file in the format</translation>
    </message>
    <message>
        <source>Eksportuj dane</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>Wyświetl strukturę drzewa [w formacie HTML]</source>
        <translation>Show the tree structure [in HTML format]</translation>
    </message>
    <message>
        <source>Ustawienia drukarki ...</source>
        <translation>Printer settings ...</translation>
    </message>
    <message>
        <source>Rysuj granice stron wydruku</source>
        <translation>Draw the printout page borders</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Widok</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Pokaż / Ukryj  panel informacyjny</source>
        <translation>Show / Hide  the information panel</translation>
    </message>
    <message>
        <source>Edycja</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Pokolenia</source>
        <translation>Generations</translation>
    </message>
    <message>
        <source>Maksymalna liczba pokoleń przodków</source>
        <translation>Maximum number of ancestor generations</translation>
    </message>
    <message>
        <source>Maksymalna liczba pokoleń potomków</source>
        <translation>Maximum number of descendant generations</translation>
    </message>
    <message>
        <source>Wygląd drzewa</source>
        <translation>Tree appearance</translation>
    </message>
    <message>
        <source>Układ drzewa</source>
        <translation>Tree layout</translation>
    </message>
    <message>
        <source>Pionowy -&gt; góra</source>
        <translation>Vertical -&gt; up</translation>
    </message>
    <message>
        <source>Pionowy</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Pionowy -&gt; dół</source>
        <translation>Vertical -&gt; down</translation>
    </message>
    <message>
        <source>Poziomy -&gt; lewo</source>
        <translation>Horizontal -&gt; left</translation>
    </message>
    <message>
        <source>Poziomy</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Poziomy -&gt; prawo</source>
        <translation>Horizontal -&gt; right</translation>
    </message>
    <message>
        <source>Typ drzewa</source>
        <translation>Tree type</translation>
    </message>
    <message>
        <source>Drzewo przodków - potomków</source>
        <translation>Ancestors - descendants tree</translation>
    </message>
    <message>
        <source>Edytuj ustawienia ...</source>
        <translation>Edit settings ...</translation>
    </message>
    <message>
        <source>Predefiniowane widoki</source>
        <translation>Predefined views</translation>
    </message>
    <message>
        <source>Raporty</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Dane osoby</source>
        <translation>Person data</translation>
    </message>
    <message>
        <source>Związki osoby</source>
        <translation>Person&apos;s unions</translation>
    </message>
    <message>
        <source>Dane związku</source>
        <translation>Union data</translation>
    </message>
    <message>
        <source>Formularz rodzinny</source>
        <translation>Family form</translation>
    </message>
    <message>
        <source>Centruj widok na wybranej osobie</source>
        <translation>Centre the view on the chosen person</translation>
    </message>
    <message>
        <source>Pokaż drzewo zaznaczonej osoby</source>
        <translation>Show the tree of the selected person</translation>
    </message>
    <message>
        <source>Pokaż wybraną osobę</source>
        <translation>Show the chosen person</translation>
    </message>
    <message>
        <source>Ukryj wybraną osobę</source>
        <translation>Hide the chosen person</translation>
    </message>
    <message>
        <source>Pokaż/Ukryj</source>
        <translation>Show/Hide</translation>
    </message>
    <message>
        <source>Pokaż potomków wybranej osoby</source>
        <translation>Show the chosen person&apos;s descendants</translation>
    </message>
    <message>
        <source>Ukryj potomków wybranej osoby</source>
        <translation>Hide the chosen person&apos;s descendants</translation>
    </message>
    <message>
        <source>Pokaż wspołmałżonków wybranej osoby</source>
        <translation>Show the chosen person&apos;s spouses</translation>
    </message>
    <message>
        <source>Ukryj współmałżonków wybranej osoby</source>
        <translation>Hide the chosen person&apos;s spouses</translation>
    </message>
    <message>
        <source>Pokaż przodków wybranej osoby</source>
        <translation>Show the chosen person&apos;s ancestors</translation>
    </message>
    <message>
        <source>Ukryj przodków wybranej osoby</source>
        <translation>Hide the chosen person&apos;s ancestors</translation>
    </message>
    <message>
        <source>Pokaż wszystkich współmałżonków [drzewo potomków]</source>
        <translation>Show all spouses [descendants tree]</translation>
    </message>
    <message>
        <source>Ukryj wszystkich współmałżonków [drzewo potomków]</source>
        <translation>Hide all spouses [descendants tree]</translation>
    </message>
    <message>
        <source>Pokaż tylko potomków męskich [ukryj żeńskich]</source>
        <translation>Show only male descendants [hide female]</translation>
    </message>
    <message>
        <source>Pokaż tylko potomków żeńskich [ukryj męskich]</source>
        <translation>Show only female descendants [hide male]</translation>
    </message>
    <message>
        <source>Pokaż wszystkie osoby</source>
        <translation>Show all persons</translation>
    </message>
    <message>
        <source>Pokaż drzewo przodka</source>
        <translation>Show an ancestor&apos;s tree</translation>
    </message>
    <message>
        <source>Pokaż drzewo potomka</source>
        <translation>Show a descendant&apos;s tree</translation>
    </message>
    <message>
        <source>Zwiń</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>Rozwiń</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>Przejdź do miejsca gdzie znajduje się drugi taki sam związek</source>
        <translation>Go to the place of the second copy of this union</translation>
    </message>
    <message>
        <source>Wyróżnij</source>
        <translation>Highlight</translation>
    </message>
    <message>
        <source>Potomków</source>
        <translation>Descendants</translation>
    </message>
    <message>
        <source>Współmałżonków</source>
        <translation>Spouses</translation>
    </message>
    <message>
        <source>Przodków</source>
        <translation>Ancestors</translation>
    </message>
    <message>
        <source>Kobiety</source>
        <translation>Women</translation>
    </message>
    <message>
        <source>Mężczyzn</source>
        <translation>Men</translation>
    </message>
    <message>
        <source>Żyjące</source>
        <translation>Living</translation>
    </message>
    <message>
        <source>Zmarłe</source>
        <translation>Deceased</translation>
    </message>
    <message>
        <source>Przebuduj widok</source>
        <translation>Rebuild the view</translation>
    </message>
    <message>
        <source>1 pokolenie</source>
        <translation>1 generation</translation>
    </message>
    <message>
        <source>2 pokolenia</source>
        <translation>2 generations</translation>
    </message>
    <message>
        <source>3 pokolenia</source>
        <translation>3 generations</translation>
    </message>
    <message>
        <source>4 pokolenia</source>
        <translation>4 generations</translation>
    </message>
    <message>
        <source>5 pokoleń</source>
        <translation>5 generations</translation>
    </message>
    <message>
        <source>6 pokoleń</source>
        <translation>6 generations</translation>
    </message>
    <message>
        <source>7 pokoleń</source>
        <translation>7 generations</translation>
    </message>
    <message>
        <source>8 pokoleń</source>
        <translation>8 generations</translation>
    </message>
    <message>
        <source>9 pokoleń</source>
        <translation>9 generations</translation>
    </message>
    <message>
        <source>10 i więcej pokoleń</source>
        <translation>10 and more generations</translation>
    </message>
    <message>
        <source>Właściwość</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Wartość</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Wystąpił błąd podczas pobierania danych o domyślnej drukarce. Sprawdź ustawienia drukarek. Menu Start -&gt; Urządzenia i drukarki.</source>
        <translation>An error occurred while reading the default printer&apos;s data. Check the printer settings. Start menu -&gt; Devices and printers.</translation>
    </message>
    <message>
        <source>Operacja została zakończona.</source>
        <translation>The operation has finished.</translation>
    </message>
    <message>
        <source>Liczba wpisów, którym zmodyfikowano pole Rodzina: [%1]</source>
        <translation>Number of entries whose Family field was changed: [%1]</translation>
    </message>
    <message>
        <source>Numer genealogiczny zostanie wpisany do pola [%1] %2 osób widocznych na drzewie.</source>
        <translation>The genealogical number will be written into the field [%1] of %2 persons visible on the tree.</translation>
    </message>
    <message>
        <source>Liczba wypełnionych wartości, które zostaną zastąpione: %1.</source>
        <translation>Number of filled values that will be replaced: %1.</translation>
    </message>
    <message>
        <source>Czy kontynuować?</source>
        <translation>Continue?</translation>
    </message>
    <message>
        <source>Czy chcesz usunąć: </source>
        <translation>Do you want to remove: </translation>
    </message>
    <message>
        <source>Zakres danych</source>
        <translation>Data scope</translation>
    </message>
    <message>
        <source>Opis osoby</source>
        <translation>Person description</translation>
    </message>
    <message>
        <source>Podstawowe atrybuty</source>
        <translation>Basic attributes</translation>
    </message>
    <message>
        <source>Z widoku [wybrany zestaw]</source>
        <translation>From the view [chosen set]</translation>
    </message>
    <message>
        <source>Drukuj listę</source>
        <translation>Print the list</translation>
    </message>
    <message>
        <source>Odśwież listę</source>
        <translation>Refresh the list</translation>
    </message>
    <message>
        <source>Dodaj osoby do rodziny ...</source>
        <translation>Add persons to a family ...</translation>
    </message>
    <message>
        <source>Dodaj związki do rodziny ...</source>
        <translation>Add unions to a family ...</translation>
    </message>
    <message>
        <source>Dodaj osoby do rodziny (+karty grobów +zdjęcia grupowe tych osób)...</source>
        <translation>Add persons to a family (+grave cards +group photos of these persons)...</translation>
    </message>
    <message>
        <source>Dodaj osoby do rodziny (+karty grobów +zdjęcia grupowe tych osób +ten widok)...</source>
        <translation>Add persons to a family (+grave cards +group photos of these persons +this view)...</translation>
    </message>
    <message>
        <source>Wstaw numer genealogiczny do atrybutu</source>
        <translation>Put the genealogical number into an attribute</translation>
    </message>
    <message>
        <source>Identyfikator osoby</source>
        <translation>Person identifier</translation>
    </message>
    <message>
        <source>Pole #1</source>
        <translation>Field #1</translation>
    </message>
    <message>
        <source>Pole #2</source>
        <translation>Field #2</translation>
    </message>
    <message>
        <source>Pole #3</source>
        <translation>Field #3</translation>
    </message>
    <message>
        <source>Pole #4</source>
        <translation>Field #4</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Zawartość pola [Rodzina] dla wszystkich osób w bazie danych</source>
        <translation>Contents of the [Family] field of all persons in the database</translation>
    </message>
    <message>
        <source>Zawartość pola [Rodzina] dla wszystkich związków w bazie danych</source>
        <translation>Contents of the [Family] field of all unions in the database</translation>
    </message>
    <message>
        <source>Zawartość pola [Rodzina] dla wszystkich kart grobów i zdjeć grupowych w bazie danych</source>
        <translation>Contents of the [Family] field of all grave cards and group photos in the database</translation>
    </message>
    <message>
        <source>Parametry</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Wyświetl zestaw parametrów</source>
        <translation>Show a parameter set</translation>
    </message>
    <message>
        <source>Edytuj zestawy ...</source>
        <translation>Edit sets ...</translation>
    </message>
    <message>
        <source>Widok uproszczony</source>
        <translation>Simplified view</translation>
    </message>
    <message>
        <source>Widok uproszczony + zdjęcie z lewej strony</source>
        <translation>Simplified view + picture on the left</translation>
    </message>
    <message>
        <source>Widok bez ramek (zdjęcie lub awatar na górze i tytuł)</source>
        <translation>View without frames (picture or avatar on top and title)</translation>
    </message>
    <message>
        <source>Widok zwarty (zdjęcie lub awatar na górze i podstawowe dane)</source>
        <translation>Compact view (picture or avatar on top and basic data)</translation>
    </message>
    <message>
        <source>Raport pokrewieństwa ...</source>
        <translation>Kinship report ...</translation>
    </message>
    <message>
        <source>Raport - Lista osób</source>
        <translation>Report - Persons list</translation>
    </message>
    <message>
        <source>Raport - Lista osób (rozszerzony)</source>
        <translation>Report - Persons list (extended)</translation>
    </message>
    <message>
        <source>Raport - Lista związków</source>
        <translation>Report - Unions list</translation>
    </message>
    <message>
        <source>Jak przesuwać drzewo ?</source>
        <translation>How to move the tree ?</translation>
    </message>
    <message>
        <source>Odśwież miniatury zdjęć</source>
        <translation>Refresh the picture thumbnails</translation>
    </message>
    <message>
        <source>Nawigacja</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>1. Użyj lewego klawisza myszy aby wskazać osobę lub przesunąć wskazany punkt na środek ekranu</source>
        <translation>1. Use the left mouse button to point at a person or to move the point to the middle of the screen</translation>
    </message>
    <message>
        <source>2. Jeżeli nie widać żadnej osoby na widoku to wciśnij przycisk &lt;B&gt;Centruj&lt;/B&gt;.</source>
        <translation>2. When no person is visible, press the &lt;B&gt;Centre&lt;/B&gt; button.</translation>
    </message>
    <message>
        <source>3. Aby przesunąć drzewo &lt;B&gt;góra-dół&lt;/B&gt; użyj rolki myszy.</source>
        <translation>3. To move the tree &lt;B&gt;up-down&lt;/B&gt; use the mouse wheel.</translation>
    </message>
    <message>
        <source>4. Aby przesunąć drzewo &lt;B&gt;lewo-prawo&lt;/B&gt; użyj rolki myszy przy wciśniętym prawym klawiszu myszy.</source>
        <translation>4. To move the tree &lt;B&gt;left-right&lt;/B&gt; use the mouse wheel while holding the right mouse button.</translation>
    </message>
    <message>
        <source>5. Aby przesunąć drzewo &lt;B&gt;lewo-prawo góra-dół&lt;/B&gt; użyj klawiszy strzałek.</source>
        <translation>5. To move the tree &lt;B&gt;left-right up-down&lt;/B&gt; use the arrow keys.</translation>
    </message>
    <message>
        <source>PDF ...</source>
        <translation>PDF ...</translation>
    </message>
    <message>
        <source>HTML...</source>
        <translation>HTML...</translation>
    </message>
    <message>
        <source>JPEG ...</source>
        <translation>JPEG ...</translation>
    </message>
    <message>
        <source>PNG...</source>
        <translation>PNG...</translation>
    </message>
    <message>
        <source>SVG ...</source>
        <translation>SVG ...</translation>
    </message>
    <message>
        <source>WMF ...</source>
        <translation>WMF ...</translation>
    </message>
    <message>
        <source>do pliku KV (*.kv)  ...</source>
        <translation>to a KV file (*.kv)  ...</translation>
    </message>
    <message>
        <source>do pliku GEDCOM (*.ged) ... </source>
        <translation>to a GEDCOM file (*.ged) ... </translation>
    </message>
    <message>
        <source>Format graficzny</source>
        <translation>Graphic format</translation>
    </message>
    <message>
        <source>Przodków [układ schodkowy]</source>
        <translation>Ancestors [stepped layout]</translation>
    </message>
    <message>
        <source>Przodków [układ liniowy]</source>
        <translation>Ancestors [linear layout]</translation>
    </message>
    <message>
        <source>Zapisz jako SVG ...</source>
        <translation>Save as SVG ...</translation>
    </message>
    <message>
        <source>Pliki SVG (*.svg)</source>
        <translation>SVG files (*.svg)</translation>
    </message>
    <message>
        <source>Zapisz jako WMF ...</source>
        <translation>Save as WMF ...</translation>
    </message>
    <message>
        <source>Windows Meta Files (*.wmf)</source>
        <translation>Windows Meta Files (*.wmf)</translation>
    </message>
    <message>
        <source>Nie można eksportować do formatu KV widoku tymczasowego. Zapisz widok (menu Plik -&gt; Zapisz) i wykonaj funkcję ponownie.</source>
        <translation>A temporary view cannot be exported to the KV format. Save the view (menu File -&gt; Save) and run the command again.</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Szerokość</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Wysokość</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Strony wydruku (A4)</source>
        <translation>Printout pages (A4)</translation>
    </message>
    <message>
        <source>Liczba osób</source>
        <translation>Number of persons</translation>
    </message>
    <message>
        <source>    -&gt; pokolenie: </source>
        <translation>    -&gt; generation: </translation>
    </message>
    <message>
        <source>L. widocznych</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>L. pokoleń przodków</source>
        <translation>Ancestor generations</translation>
    </message>
    <message>
        <source>L. pokoleń potomków</source>
        <translation>Descendant generations</translation>
    </message>
    <message>
        <source>L. potomków</source>
        <translation>Descendants</translation>
    </message>
    <message>
        <source>L. przodków</source>
        <translation>Ancestors</translation>
    </message>
    <message>
        <source>L. krewnych</source>
        <translation>Relatives</translation>
    </message>
    <message>
        <source>L. powinowatych</source>
        <translation>In-laws</translation>
    </message>
    <message>
        <source>L. os. obcych</source>
        <translation>Unrelated persons</translation>
    </message>
    <message>
        <source>L. związków</source>
        <translation>Unions</translation>
    </message>
    <message>
        <source>L. kobiet</source>
        <translation>Women</translation>
    </message>
    <message>
        <source>L. mężczyzn</source>
        <translation>Men</translation>
    </message>
    <message>
        <source>L. osób N.N.</source>
        <translation>Persons N.N.</translation>
    </message>
    <message>
        <source>L. żyjących</source>
        <translation>Living</translation>
    </message>
    <message>
        <source>L. os. ze zdjęciem</source>
        <translation>Persons with a picture</translation>
    </message>
</context>
<context>
    <name>TFormWlasciwosciZdjecia</name>
    <message>
        <source>Własciwości</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source> Parametry zdjęcia grupowego  </source>
        <translation> Group photo parameters  </translation>
    </message>
    <message>
        <source>Plik graficzny</source>
        <translation>Picture file</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Zdjęcie</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Muzyka</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Wideo</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Strona WWW</source>
        <translation>Web page</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Kategoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Prywatne</source>
        <translation>Private</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Wybierz</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source> Ustawienia eksportu zdjęcia do pliku w formacie HTML </source>
        <translation> Settings of the photo&apos;s HTML export </translation>
    </message>
    <message>
        <source>Skaluj zdjęcie do szerokości</source>
        <translation>Scale the photo to the width</translation>
    </message>
    <message>
        <source>Kolor linii</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>  Podgląd zdjęcia  </source>
        <translation>  Photo preview  </translation>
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
        <source>Wskaż zdjęcie grupowe</source>
        <translation>Choose the group photo</translation>
    </message>
    <message>
        <source>Pliki graficzne (*.jpg *.jpeg *.jfif *.png *.bmp *.gif)</source>
        <translation>Picture files (*.jpg *.jpeg *.jfif *.png *.bmp *.gif)</translation>
    </message>
</context>
<context>
    <name>TFormWyborPol</name>
    <message>
        <source>Wybór pól</source>
        <translation>Choose fields</translation>
    </message>
    <message>
        <source>Nazwy atrybutów</source>
        <translation>Attribute names</translation>
    </message>
    <message>
        <source>Atrybuty są wybierane zgodnie z kolejnością zaznaczania.</source>
        <translation>Attributes are taken in the order they are selected.</translation>
    </message>
    <message>
        <source>Wybierz pola</source>
        <translation>Choose fields</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormWydrukZakres</name>
    <message>
        <source>Wydruk drzewa</source>
        <translation>Tree printout</translation>
    </message>
    <message>
        <source>Drukuj jako</source>
        <translation>Print as</translation>
    </message>
    <message>
        <source>Pokaż folder</source>
        <translation>Show folder</translation>
    </message>
    <message>
        <source>Pokaż plik</source>
        <translation>Show file</translation>
    </message>
    <message>
        <source>Plik</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Faktyczny rozmiar</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Rozmiar strony</source>
        <translation>Page size</translation>
    </message>
    <message>
        <source>Pionowa</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Pozioma</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Orientacja</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Strony:</source>
        <translation>Pages:</translation>
    </message>
    <message>
        <source>Skala wydruku</source>
        <translation>Print scale</translation>
    </message>
    <message>
        <source>Dopasuj skalę do jednej kartki</source>
        <translation>Fit the scale to one sheet</translation>
    </message>
    <message>
        <source>poziomo i pionowo</source>
        <translation>horizontally and vertically</translation>
    </message>
    <message>
        <source>poziomo</source>
        <translation>horizontally</translation>
    </message>
    <message>
        <source>pionowo</source>
        <translation>vertically</translation>
    </message>
    <message>
        <source>Drukuj tło</source>
        <translation>Print the background</translation>
    </message>
    <message>
        <source>Wstaw plik graficzny</source>
        <translation>Insert a picture file</translation>
    </message>
    <message>
        <source>Nazwa pliku graficznego</source>
        <translation>Picture file name</translation>
    </message>
    <message>
        <source>Dopasuj do szerokości i wysokości widoku</source>
        <translation>Fit to the width and height of the view</translation>
    </message>
    <message>
        <source>Lewo</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Środek</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Prawo</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Wyrównanie w poziomie</source>
        <translation>Horizontal alignment</translation>
    </message>
    <message>
        <source>Góra</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Dół</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Wyrównanie w pionie</source>
        <translation>Vertical alignment</translation>
    </message>
    <message>
        <source>Pokaż plik wydruku po wygenerowaniu</source>
        <translation>Show the printout file after generating</translation>
    </message>
    <message>
        <source>Automatycznie dodaj datę do nazwy pliku</source>
        <translation>Add the date to the file name automatically</translation>
    </message>
    <message>
        <source>Zatrzymaj</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Zamów wydruk...</source>
        <translation>Order a print...</translation>
    </message>
    <message>
        <source>Generuj wydruk</source>
        <translation>Generate printout</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Plik wydruku</source>
        <translation>Printout file</translation>
    </message>
    <message>
        <source>Pliki</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Wybierz plik graficzny</source>
        <translation>Choose a picture file</translation>
    </message>
    <message>
        <source>Wszystkie obrazy (*.jpg *.jpeg *.bmp *.gif *.png);;JPEG (*.jpg *.jpeg);;Bitmapy (*.bmp);;Wszystkie pliki (*)</source>
        <translation>All pictures (*.jpg *.jpeg *.bmp *.gif *.png);;JPEG (*.jpg *.jpeg);;Bitmaps (*.bmp);;All files (*)</translation>
    </message>
    <message>
        <source>Podaj nazwę pliku wydruku.</source>
        <translation>Enter the name of the printout file.</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu plików tymczasowych.</source>
        <translation>The folder of temporary files cannot be created.</translation>
    </message>
    <message>
        <source>Operacja została przerwana!</source>
        <translation>The operation was stopped!</translation>
    </message>
    <message>
        <source>Wydruk został podzielony na oddzielne pliki. Liczba utworzonych plików: </source>
        <translation>The printout was split into separate files. Number of files made: </translation>
    </message>
    <message>
        <source>Postęp: </source>
        <translation>Progress: </translation>
    </message>
    <message>
        <source>Brak pliku lub plik nie został jeszcze utworzony!
Aby wygenerować plik, kliknij przycisk [Generuj wydruk].</source>
        <translation>There is no file or it has not been made yet!
To make the file, click the [Generate printout] button.</translation>
    </message>
    <message>
        <source>Trwa generowanie wydruku!</source>
        <translation>The printout is being generated!</translation>
    </message>
    <message>
        <source>Funkcja jest niedostępna jeżeli wybrano format inny niż PDF!</source>
        <translation>The function is not available when a format other than PDF is chosen!</translation>
    </message>
    <message>
        <source>Funkcja jest niedostępna, jeżeli wybrano rozmiar strony inny niż obsługiwany przez ploter!</source>
        <translation>The function is not available when a page size other than a plotter roll is chosen!</translation>
    </message>
</context>
<context>
    <name>TFormZdarzenia</name>
    <message>
        <source>Przesuń w górę</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Przesuń w dół</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Uporządkuj listę według daty</source>
        <translation>Order the list by date</translation>
    </message>
    <message>
        <source>Usuń (Del)</source>
        <translation>Delete (Del)</translation>
    </message>
    <message>
        <source>Dodaj (Ins)</source>
        <translation>Add (Ins)</translation>
    </message>
    <message>
        <source>Wybierz zdarzenie z listy lub kliknij przycisk Dodaj (Ins) aby dodać nowe zdarzenie</source>
        <translation>Choose an event from the list or click Add (Ins) to add a new event</translation>
    </message>
    <message>
        <source>Formularz wprowadzania daty</source>
        <translation>Date entry form</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Prywatne</source>
        <translation>Private</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Rodzina</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Zapisz zmiany</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>&amp;Multimedia</source>
        <translation>&amp;Multimedia</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Multimedia (</source>
        <translation>&amp;Multimedia (</translation>
    </message>
</context>
<context>
    <name>TFormZdjecia</name>
    <message>
        <source>Karta grobu (tylko </source>
        <translation>Grave card (</translation>
    </message>
    <message>
        <source>Wszystkie pliki (*.jpg *.jpeg *.jfif *.bmp *.png *.tiff);;JPEG/JFIF (*.jpg *.jpeg *.jfif);;BMP (*.bmp);;PNG (*.png);;TIFF (*.tiff)</source>
        <translation>All files (*.jpg *.jpeg *.jfif *.bmp *.png *.tiff);;JPEG/JFIF (*.jpg *.jpeg *.jfif);;BMP (*.bmp);;PNG (*.png);;TIFF (*.tiff)</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>  Podgląd zdjęcia  </source>
        <translation>  Photo preview  </translation>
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
        <source>Uporządkuj listę według daty</source>
        <translation>Order the list by date</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Dodaj ze schowka</source>
        <translation>Add from clipboard</translation>
    </message>
    <message>
        <source>Skanuj</source>
        <translation>Scan</translation>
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
        <source>Powiększ / Pokaż</source>
        <translation>Enlarge / Show</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Formularz zdjęcia grupowego jest otwarty.</source>
        <translation>The group photo form is open.</translation>
    </message>
</context>
<context>
    <name>TFormZdjeciaAktualizujLacza</name>
    <message>
        <source>Liczba pozycji: </source>
        <translation>Number of items: </translation>
    </message>
    <message>
        <source>Brak plików do wyszukiwania. Lista brakujących plików jest pusta!</source>
        <translation>No files to search for. The list of missing files is empty!</translation>
    </message>
    <message>
        <source>Dane zostały skopiowane do wersji mobilnej programu KV</source>
        <translation>The data was copied into the portable edition</translation>
    </message>
    <message>
        <source>Szukaj plików multimedialnych w folderze</source>
        <translation>Search for multimedia files in the folder</translation>
    </message>
    <message>
        <source>Plik z danymi KV</source>
        <translation>KV data file</translation>
    </message>
    <message>
        <source>Lista brakujących plików multimedialnych</source>
        <translation>List of missing multimedia files</translation>
    </message>
    <message>
        <source>Lista plików do przeniesienia do wersji mobilnej</source>
        <translation>List of files to move into the portable edition</translation>
    </message>
    <message>
        <source>Przechowuj pliki multimedialne w oddzielnych folderach</source>
        <translation>Keep multimedia files in separate folders</translation>
    </message>
    <message>
        <source>Włączenie tej opcji spowoduje, że pliki multimedialne  będą umieszczane w podfolderach [zdjęcia, zdjęcia grupowe, źródła, inne]</source>
        <translation>With this option multimedia files  are placed in subfolders [photos, group photos, sources, other]</translation>
    </message>
    <message>
        <source>Zachowaj strukturę folderów plików źródłowych</source>
        <translation>Keep the folder structure of the source files</translation>
    </message>
    <message>
        <source>Włączenie tej opcji spowoduje, że dołączony plik zostanie zapisany w folderze multimedia z zachowaniem źródłowej struktury folderów </source>
        <translation>With this option an attached file is stored in the multimedia folder keeping its source folder structure </translation>
    </message>
    <message>
        <source>Usuń wszystkie pliki multimedialne dane przed importem</source>
        <translation>Delete all multimedia files before the import</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Wczytaj</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Aktualizuj</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Wybierz katalog</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>Import danych do wersji mobilnej</source>
        <translation>Data import into the portable edition</translation>
    </message>
    <message>
        <source>Aktualizuj łącza do plików multimedialnych</source>
        <translation>Update the links to multimedia files</translation>
    </message>
    <message>
        <source>Importuj dane</source>
        <translation>Import data</translation>
    </message>
    <message>
        <source>Typ obiektu</source>
        <translation>Object type</translation>
    </message>
    <message>
        <source>Nazwa pliku</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Nowy folder</source>
        <translation>New folder</translation>
    </message>
</context>
<context>
    <name>TFormZdjecieGrupowe</name>
    <message>
        <source>Zdjęcie grupowe</source>
        <translation>Group photo</translation>
    </message>
    <message>
        <source> Skala zdjęcia </source>
        <translation> Photo scale </translation>
    </message>
    <message>
        <source>Dopasuj do okna</source>
        <translation>Fit to the window</translation>
    </message>
    <message>
        <source>Ramki znaczników</source>
        <translation>Marker frames</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Numer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Nazwa znacznika</source>
        <translation>Marker name</translation>
    </message>
    <message>
        <source>Dane osoby</source>
        <translation>Person data</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Zdjęcie</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Edytuj ...</source>
        <translation>Edit ...</translation>
    </message>
    <message>
        <source>Kierunek linii ...</source>
        <translation>Line direction ...</translation>
    </message>
    <message>
        <source>Dane osoby ...</source>
        <translation>Person data ...</translation>
    </message>
    <message>
        <source>Edytuj dane osoby</source>
        <translation>Edit the person&apos;s data</translation>
    </message>
    <message>
        <source>Utwórz zdjęcie</source>
        <translation>Make a picture</translation>
    </message>
    <message>
        <source>Wytnij kawałek zdjęcia i utwórz zdjęcie domyślne dla danej osoby</source>
        <translation>Cut a piece out of the photo and make it the person&apos;s default picture</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Usuń wybrany znacznik</source>
        <translation>Delete the selected marker</translation>
    </message>
    <message>
        <source>Plik</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Właściwości zdjęcia ...</source>
        <translation>Photo properties ...</translation>
    </message>
    <message>
        <source>Podgląd HTML</source>
        <translation>HTML preview</translation>
    </message>
    <message>
        <source>Zapisz podgląd HTML do pliku ...</source>
        <translation>Save the HTML preview to a file ...</translation>
    </message>
    <message>
        <source>Zapisz jako PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Zapisz jako PDF (Format A4)</source>
        <translation>Save as PDF (A4 format)</translation>
    </message>
    <message>
        <source>Układ Pionowy</source>
        <translation>Portrait layout</translation>
    </message>
    <message>
        <source>Układ Pionowy 1/2 (zdjęcie na pół kartki)</source>
        <translation>Portrait layout 1/2 (the photo on half a page)</translation>
    </message>
    <message>
        <source>Układ Poziomy</source>
        <translation>Landscape layout</translation>
    </message>
    <message>
        <source>Układ Poziomo-Pionowy</source>
        <translation>Landscape-portrait layout</translation>
    </message>
    <message>
        <source>Zapisz jako JPEG [tylko zdjęcie]</source>
        <translation>Save as JPEG [the photo only]</translation>
    </message>
    <message>
        <source>Zapisz jako PDF (opis i znaczniki)</source>
        <translation>Save as PDF (description and markers)</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Edycja</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Dodaj osoby do rodziny...</source>
        <translation>Add the persons to a family...</translation>
    </message>
    <message>
        <source>Wstaw numer osoby ze zdjęcia do jej danych jako atrybut: Numer znacznika </source>
        <translation>Write each person&apos;s number on the photo into their data as the attribute: Marker number </translation>
    </message>
    <message>
        <source>Obróć zdjęcie 90 w lewo</source>
        <translation>Turn the photo 90 left</translation>
    </message>
    <message>
        <source>Obróć zdjęcie 90 w prawo</source>
        <translation>Turn the photo 90 right</translation>
    </message>
    <message>
        <source>Edytuj znacznik ...</source>
        <translation>Edit marker ...</translation>
    </message>
    <message>
        <source>Kierunek linii opisu dla znacznika</source>
        <translation>Label line direction of the marker</translation>
    </message>
    <message>
        <source>Kierunek linii opisów dla wszystkich znacznika</source>
        <translation>Label line direction of all markers</translation>
    </message>
    <message>
        <source>Wszystkie w górę</source>
        <translation>All up</translation>
    </message>
    <message>
        <source>Wszystkie w dół</source>
        <translation>All down</translation>
    </message>
    <message>
        <source>Automatycznie w górę lub dół</source>
        <translation>Automatically up or down</translation>
    </message>
    <message>
        <source>Zmień kolor linii</source>
        <translation>Change the line colour</translation>
    </message>
    <message>
        <source>Sposób wyświetlania numeru znacznika i tytułu</source>
        <translation>How the marker number and title are shown</translation>
    </message>
    <message>
        <source>Zawsze pod ramką</source>
        <translation>Always below the frame</translation>
    </message>
    <message>
        <source>W zależności od kierunku linii (nad, pod, z lewej strony, z prawej strony ramki)</source>
        <translation>By the line direction (above, below, left of, right of the frame)</translation>
    </message>
    <message>
        <source>Usuń znacznik</source>
        <translation>Delete marker</translation>
    </message>
    <message>
        <source>Właściwości zdjęcia grupowego ...</source>
        <translation>Group photo properties ...</translation>
    </message>
    <message>
        <source>Odśwież listę osób</source>
        <translation>Refresh the person list</translation>
    </message>
    <message>
        <source>Edycja znacznika nr </source>
        <translation>Editing marker no. </translation>
    </message>
</context>
<context>
    <name>TFormZestawyParametrow</name>
    <message>
        <source>Zestawy parametrów dla drzew</source>
        <translation>Parameter sets for trees</translation>
    </message>
    <message>
        <source>Nazwa zestawu</source>
        <translation>Set name</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zapisz zestaw jako...</source>
        <translation>Save the set as...</translation>
    </message>
    <message>
        <source>Zmień nazwę...</source>
        <translation>Rename...</translation>
    </message>
    <message>
        <source>Usuń zestaw</source>
        <translation>Delete the set</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ogólne</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Tło</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Kolorystyka</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Zakres danych</source>
        <translation>Data scope</translation>
    </message>
    <message>
        <source>Schematy kolorystyczne</source>
        <translation>Colour schemes</translation>
    </message>
    <message>
        <source> Linie do dzieci </source>
        <translation> Lines to children </translation>
    </message>
    <message>
        <source>Grubość</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Odstęp</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>Kolor od związku #1</source>
        <translation>Colour from union #1</translation>
    </message>
    <message>
        <source>Kolor od związku #2</source>
        <translation>Colour from union #2</translation>
    </message>
    <message>
        <source>Kolor od związku #3</source>
        <translation>Colour from union #3</translation>
    </message>
    <message>
        <source>Kolor linii wątpliwej</source>
        <translation>Doubtful line colour</translation>
    </message>
    <message>
        <source>Kolor od związku N.N.</source>
        <translation>Colour from an N.N. union</translation>
    </message>
    <message>
        <source>Linie krzywe</source>
        <translation>Curved lines</translation>
    </message>
    <message>
        <source> Linie do przodków (od drugiego pokolenia)</source>
        <translation> Lines to ancestors (from the second generation)</translation>
    </message>
    <message>
        <source>Kolor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Styl linii</source>
        <translation>Line style</translation>
    </message>
    <message>
        <source>Linia łamana</source>
        <translation>Broken line</translation>
    </message>
    <message>
        <source>Linia prosta</source>
        <translation>Straight line</translation>
    </message>
    <message>
        <source>Linia krzywa</source>
        <translation>Curved line</translation>
    </message>
    <message>
        <source> Linie łączące związki </source>
        <translation> Lines joining unions </translation>
    </message>
    <message>
        <source>Linia #1</source>
        <translation>Line #1</translation>
    </message>
    <message>
        <source>Linia #2</source>
        <translation>Line #2</translation>
    </message>
    <message>
        <source>Linia #3</source>
        <translation>Line #3</translation>
    </message>
    <message>
        <source>Pokaż opis związku na widoku</source>
        <translation>Show the union description on the view</translation>
    </message>
    <message>
        <source>Pokaż symbol związku na widoku</source>
        <translation>Show the union symbol on the view</translation>
    </message>
    <message>
        <source>Zmniejsz czcionkę jeżeli pole nazwisko i imię nie mieści się w ramce</source>
        <translation>Reduce the font when the name does not fit in the box</translation>
    </message>
    <message>
        <source>Pokaż ramkę na około zdjęcia</source>
        <translation>Show a frame around the picture</translation>
    </message>
    <message>
        <source>Pokaż zdjęcie w ramce kwadratowej zamiast w owalnej</source>
        <translation>Show the picture in a square frame instead of an oval one</translation>
    </message>
    <message>
        <source>Pokaż wiek osoby</source>
        <translation>Show the person&apos;s age</translation>
    </message>
    <message>
        <source>Ukryj nazwisko dzieci</source>
        <translation>Hide the children&apos;s surname</translation>
    </message>
    <message>
        <source>Pokaż drugie imię</source>
        <translation>Show the second given name</translation>
    </message>
    <message>
        <source>Sposób numeracji współmałżonków</source>
        <translation>Numbering of spouses</translation>
    </message>
    <message>
        <source>Brak</source>
        <translation>None</translation>
    </message>
    <message>
        <source>[Indeks związku]</source>
        <translation>[Union index]</translation>
    </message>
    <message>
        <source>[Indeks związku].[Liczba dzieci]</source>
        <translation>[Union index].[Number of children]</translation>
    </message>
    <message>
        <source>Sposób numeracji dzieci</source>
        <translation>Numbering of children</translation>
    </message>
    <message>
        <source>[Indeks związku].[Indeks dziecka w związku]</source>
        <translation>[Union index].[Child index in the union]</translation>
    </message>
    <message>
        <source>Pokaż nad ramką</source>
        <translation>Show above the box</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>NG (numer genealogiczny)</source>
        <translation>GN (genealogical number)</translation>
    </message>
    <message>
        <source>ID lub Ident. osoby</source>
        <translation>Person&apos;s ID or Ident.</translation>
    </message>
    <message>
        <source>Tekstura</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Wybierz...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>Otwórz teksturę</source>
        <translation>Open a texture</translation>
    </message>
    <message>
        <source>Wszystkie pliki(*.jpg;*.jpeg)</source>
        <translation>All files(*.jpg;*.jpeg)</translation>
    </message>
    <message>
        <source>Kolor tła</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Ramka zewnętrzna widoku drzewa</source>
        <translation>Outer frame of the tree view</translation>
    </message>
    <message>
        <source>Kolor ramki</source>
        <translation>Frame colour</translation>
    </message>
    <message>
        <source>Kolor obwódki</source>
        <translation>Border colour</translation>
    </message>
    <message>
        <source>Grubość obwódki</source>
        <translation>Border width</translation>
    </message>
    <message>
        <source>Mężczyzna</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Kobieta</source>
        <translation>Woman</translation>
    </message>
    <message>
        <source>Brak określonej płci</source>
        <translation>Sex not given</translation>
    </message>
    <message>
        <source>Nieokreślony współmałżonek</source>
        <translation>Unknown spouse</translation>
    </message>
    <message>
        <source>Opis związku</source>
        <translation>Union description</translation>
    </message>
    <message>
        <source>Czcionka</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Styl</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Regularne</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Pogrubienie</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Kursywa</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Pogr. i kurs.</source>
        <translation>Bold italic</translation>
    </message>
    <message>
        <source>Czcionka - opis</source>
        <translation>Font - description</translation>
    </message>
    <message>
        <source>Pogrubienie i kursywa</source>
        <translation>Bold and italic</translation>
    </message>
    <message>
        <source>Ramka</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Wypełnienie</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Zamień kolory</source>
        <translation>Swap the colours</translation>
    </message>
    <message>
        <source>Pionowy</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Poziomy</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Rodzaj gradientu</source>
        <translation>Gradient kind</translation>
    </message>
    <message>
        <source>Obramowanie</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Kształt ramki</source>
        <translation>Box shape</translation>
    </message>
    <message>
        <source>Prostokąt</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Prostokąt zaokrąglony</source>
        <translation>Rounded rectangle</translation>
    </message>
    <message>
        <source>Kopiuj ustawienia</source>
        <translation>Copy the settings</translation>
    </message>
    <message>
        <source>Wklej</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Wklej do wszystkich grup</source>
        <translation>Paste into all groups</translation>
    </message>
    <message>
        <source> Oznaczenie osób zmarłych  na widoku drzewa </source>
        <translation> Marking of deceased persons  on the tree view </translation>
    </message>
    <message>
        <source>Pasek w prawym narożniku ramki</source>
        <translation>Stripe in the right corner of the box</translation>
    </message>
    <message>
        <source>Symbol nr 1 w prawym narożniku ramki</source>
        <translation>Symbol no. 1 in the right corner of the box</translation>
    </message>
    <message>
        <source>Symbol nr 2 w prawym narożniku ramki</source>
        <translation>Symbol no. 2 in the right corner of the box</translation>
    </message>
    <message>
        <source>Symbol nr 3 w prawym narożniku ramki</source>
        <translation>Symbol no. 3 in the right corner of the box</translation>
    </message>
    <message>
        <source>Sposób oznaczenia</source>
        <translation>Marking</translation>
    </message>
    <message>
        <source>Kolor paska lub ramki</source>
        <translation>Stripe or frame colour</translation>
    </message>
    <message>
        <source>Dane wyświetlane w tytule</source>
        <translation>Data shown in the title</translation>
    </message>
    <message>
        <source>Dołącz tytuł</source>
        <translation>Include the title</translation>
    </message>
    <message>
        <source>Dołącz przyrostek</source>
        <translation>Include the suffix</translation>
    </message>
    <message>
        <source> Pozostałe linie opisu </source>
        <translation> Other description lines </translation>
    </message>
    <message>
        <source>Linia %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pełna data</source>
        <translation>Full date</translation>
    </message>
    <message>
        <source>Tylko rok</source>
        <translation>Year only</translation>
    </message>
    <message>
        <source>Data ur. dla żyjących</source>
        <translation>Birth date of the living</translation>
    </message>
    <message>
        <source>Data ur. dla zmarłych</source>
        <translation>Birth date of the deceased</translation>
    </message>
    <message>
        <source>Data zgonu</source>
        <translation>Death date</translation>
    </message>
    <message>
        <source>Usuń dane zastrzeżone</source>
        <translation>Remove restricted data</translation>
    </message>
    <message>
        <source>Dla danych zastrzeżonych  pokaż  dane wyświetlane w tytule</source>
        <translation>For restricted data  show  the data shown in the title</translation>
    </message>
    <message>
        <source>Dla danych zastrzeżonych  pokaż zdjęcie</source>
        <translation>For restricted data  show the picture</translation>
    </message>
    <message>
        <source>Usuń dane zastrzeżone tylko na wydruku</source>
        <translation>Remove restricted data only on printouts</translation>
    </message>
    <message>
        <source>Pokaż opis osób w formacie</source>
        <translation>Show person descriptions in the format</translation>
    </message>
    <message>
        <source>Ustawienia dla opisu związku</source>
        <translation>Settings of the union description</translation>
    </message>
    <message>
        <source>Daty:</source>
        <translation>Dates:</translation>
    </message>
    <message>
        <source>Miejsca:</source>
        <translation>Places:</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Pokaż ID związku</source>
        <translation>Show the union ID</translation>
    </message>
    <message>
        <source>Zamiast nazwy miejsca pokaż miejscowość ze słownika miejsc</source>
        <translation>Show the town from the places dictionary instead of the place name</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>różne kolory dla pokoleń</source>
        <translation>different colours for generations</translation>
    </message>
    <message>
        <source>różny kolor dla potomków, przodków i współmałżonków</source>
        <translation>different colours for descendants, ancestors and spouses</translation>
    </message>
    <message>
        <source>Rodzaj schematu</source>
        <translation>Scheme kind</translation>
    </message>
    <message>
        <source>Przodków</source>
        <translation>Ancestors</translation>
    </message>
    <message>
        <source>Potomków</source>
        <translation>Descendants</translation>
    </message>
    <message>
        <source>Pokolenie %1</source>
        <translation>Generation %1</translation>
    </message>
    <message>
        <source>Pokolenie X ...</source>
        <translation>Generation X ...</translation>
    </message>
    <message>
        <source>Powtarzaj kolory co pokolenie</source>
        <translation>Repeat the colours every generation</translation>
    </message>
    <message>
        <source>Probant</source>
        <translation>Proband</translation>
    </message>
    <message>
        <source>Potomkowie</source>
        <translation>Descendants</translation>
    </message>
    <message>
        <source>Przodkowie</source>
        <translation>Ancestors</translation>
    </message>
    <message>
        <source>Współmałżonkowie</source>
        <translation>Spouses</translation>
    </message>
</context>
<context>
    <name>TFormZlecenieWydruku</name>
    <message>
        <source>Zamówienie wydruku</source>
        <translation>Print order</translation>
    </message>
    <message>
        <source>Po kliknięciu na przycisk: &lt;B&gt;Zamów wydruk&lt;/B&gt; plik do wydruku zostanie zaszyfrowany losowym hasłem i wysłany serwer. Po wysłaniu pojawi się unikatowy link, który po kliknięciu, przekieruje Cię na na stronę sklepu firmowego Korvex Sp. z o.o. celem dokończenia procesu zamówienia wydruku (w tym wyboru sposobu dostawy oraz dokonania płatności za wydruk zgodnie z przedstawioną wyceną). </source>
        <translation>After a click on the button &lt;B&gt;Order print&lt;/B&gt; the file to print is encrypted with a random password and sent to the server. Once it is sent a unique link appears which takes you to the shop of Korvex Sp. z o.o. to complete the print order (including the choice of delivery and the payment for the print as quoted). </translation>
    </message>
    <message>
        <source>Wyrażam zgodę na przesłanie pliku z drzewem na serwer firmy Korvex Sp. z o.o. (siedziba i adres do korespondencji podane są w Regulaminie) w celu realizacji zlecenia wydruku tego pliku na ploterze.</source>
        <translation>I agree to the chart file being sent to the server of Korvex Sp. z o.o. (registered seat and postal address given in the Terms) for the purpose of printing it on a plotter.</translation>
    </message>
    <message>
        <source>Akceptuję wycenę i zapoznałem się z warunkami usługi wydruku na ploterze opisanymi w </source>
        <translation>I accept the quote and have read the terms of the plotter print service described in the </translation>
    </message>
    <message>
        <source>Regulaminie</source>
        <translation>Terms</translation>
    </message>
    <message>
        <source> (sekcja: Zamówienia). </source>
        <translation> (section: Orders). </translation>
    </message>
    <message>
        <source> Wycena </source>
        <translation> Quote </translation>
    </message>
    <message>
        <source>Długość wydruku:</source>
        <translation>Print length:</translation>
    </message>
    <message>
        <source>Rozmiar wydruku:</source>
        <translation>Print size:</translation>
    </message>
    <message>
        <source>Koszt wydruku:</source>
        <translation>Print cost:</translation>
    </message>
    <message>
        <source>Tuba ochronna:</source>
        <translation>Protective tube:</translation>
    </message>
    <message>
        <source>Koszt wysyłki:</source>
        <translation>Shipping cost:</translation>
    </message>
    <message>
        <source>Koszt realizacji zamówienia:</source>
        <translation>Total cost of the order:</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zamów wydruk</source>
        <translation>Order print</translation>
    </message>
    <message>
        <source>Pokaż plik PDF</source>
        <translation>Show the PDF file</translation>
    </message>
    <message>
        <source>Nie można pobrać aktualnego cennika wydruku.</source>
        <translation>Cannot fetch the current print price list.</translation>
    </message>
    <message>
        <source>Błąd podczas szyfrowania pliku PDF.</source>
        <translation>Error while encrypting the PDF file.</translation>
    </message>
    <message>
        <source>Plik został zaszyfrowny i wysłany na serwer. </source>
        <translation>The file has been encrypted and sent to the server. </translation>
    </message>
    <message>
        <source>Kliknij, aby złożyć zamówienie.</source>
        <translation>Click to place the order.</translation>
    </message>
</context>
<context>
    <name>TFormZmien</name>
    <message>
        <source>Zamienianie</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Znajdź</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>w atrybucie</source>
        <translation>in the attribute</translation>
    </message>
    <message>
        <source>Uwzględnij tylko całe wyrazy</source>
        <translation>Match whole words only</translation>
    </message>
    <message>
        <source>Pomiń spacje w szukanych polach</source>
        <translation>Ignore blanks in the searched fields</translation>
    </message>
    <message>
        <source>dowolny tekst</source>
        <translation>any text</translation>
    </message>
    <message>
        <source>zamień na</source>
        <translation>replace with</translation>
    </message>
    <message>
        <source>dołącz do wartości tego atrybuty</source>
        <translation>append to the value of this attribute</translation>
    </message>
    <message>
        <source>tekst</source>
        <translation>text</translation>
    </message>
    <message>
        <source>wartość z innego atrybutu</source>
        <translation>value of another attribute</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Dołącz od nowego wiersza</source>
        <translation>Append on a new line</translation>
    </message>
    <message>
        <source>Poprzedź dołączany tekst wartością</source>
        <translation>Put this value before the appended text</translation>
    </message>
    <message>
        <source>pozcje zaznaczone</source>
        <translation>selected items</translation>
    </message>
    <message>
        <source>pozycje zgodnie z ustawionym filtrem</source>
        <translation>items that pass the filter</translation>
    </message>
    <message>
        <source>wszystkie pozycje</source>
        <translation>all items</translation>
    </message>
    <message>
        <source>Zakres zmiany</source>
        <translation>Scope of the change</translation>
    </message>
    <message>
        <source>Zamień</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormZrodlaList</name>
    <message>
        <source>Odwołania do źródeł</source>
        <translation>Source citations</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Nazwa / Tytuł</source>
        <translation>Name / Title</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Dotyczy</source>
        <translation>Concerns</translation>
    </message>
    <message>
        <source>Strona</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Prywatne</source>
        <translation>Private</translation>
    </message>
    <message>
        <source>Skan #1</source>
        <translation>Scan #1</translation>
    </message>
    <message>
        <source>Skan #2</source>
        <translation>Scan #2</translation>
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
        <source>Dodaj (Ins)</source>
        <translation>Add (Ins)</translation>
    </message>
    <message>
        <source>&amp;Edytuj</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Usuń (Del)</source>
        <translation>Delete (Del)</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormZrodlo</name>
    <message>
        <source>akt prawny</source>
        <translation>legal act</translation>
    </message>
    <message>
        <source>czasopismo</source>
        <translation>periodical</translation>
    </message>
    <message>
        <source>dokument elektroniczny</source>
        <translation>electronic document</translation>
    </message>
    <message>
        <source>film</source>
        <translation>film</translation>
    </message>
    <message>
        <source>fiszka</source>
        <translation>index card</translation>
    </message>
    <message>
        <source>książka</source>
        <translation>book</translation>
    </message>
    <message>
        <source>magazyn</source>
        <translation>magazine</translation>
    </message>
    <message>
        <source>manuskrypt</source>
        <translation>manuscript</translation>
    </message>
    <message>
        <source>mapa</source>
        <translation>map</translation>
    </message>
    <message>
        <source>nagranie dźwiękowe</source>
        <translation>sound recording</translation>
    </message>
    <message>
        <source>płyta nagrobna</source>
        <translation>gravestone</translation>
    </message>
    <message>
        <source>zdjęcie</source>
        <translation>photo</translation>
    </message>
    <message>
        <source>inne</source>
        <translation>other</translation>
    </message>
    <message>
        <source>&amp;Multimedia</source>
        <translation>&amp;Multimedia</translation>
    </message>
    <message>
        <source>Edycja źródła</source>
        <translation>Source editing</translation>
    </message>
    <message>
        <source> Atrybuty źródła  </source>
        <translation> Source attributes  </translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Nazwa / Skrót </source>
        <translation>Name / Abbreviation </translation>
    </message>
    <message>
        <source>Tytuł oryginalny</source>
        <translation>Original title</translation>
    </message>
    <message>
        <source>Sygnatura</source>
        <translation>Reference number</translation>
    </message>
    <message>
        <source> Zespół </source>
        <translation> Fonds </translation>
    </message>
    <message>
        <source>Kod</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source> Miejsce przechowywania </source>
        <translation> Storage place </translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Dane o publikacji</source>
        <translation>Publication data</translation>
    </message>
    <message>
        <source>Tekst</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>TFormZwiazkiOsoby</name>
    <message>
        <source>Związki osoby</source>
        <translation>Person&apos;s unions</translation>
    </message>
    <message>
        <source>Baza osób</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source> Związki wybranej osoby </source>
        <translation> The chosen person&apos;s unions </translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Dołącz współmałżonka</source>
        <translation>Add a spouse</translation>
    </message>
    <message>
        <source>Dołącz współmałżonka z listy osób</source>
        <translation>Add a spouse from the list of persons</translation>
    </message>
    <message>
        <source>Usuń współmałżonka ze związku</source>
        <translation>Remove the spouse from the union</translation>
    </message>
    <message>
        <source>Edytuj dane współmałżonka</source>
        <translation>Edit the spouse&apos;s data</translation>
    </message>
    <message>
        <source> Dzieci z wybranego związku </source>
        <translation> Children of the chosen union </translation>
    </message>
    <message>
        <source>Aby dodać dzieci do związku, przejdź do edycji związku</source>
        <translation>To add children to the union, edit the union</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TFormsoundex</name>
    <message>
        <source>Soundex</source>
        <translation>Soundex</translation>
    </message>
    <message>
        <source>Wylicz</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Wpisz tekst</source>
        <translation>Type a text</translation>
    </message>
    <message>
        <source>Soundex :</source>
        <translation>Soundex :</translation>
    </message>
</context>
<context>
    <name>TOKRightDlg</name>
    <message>
        <source>Dane konta: chmura Korvex</source>
        <translation>Account data: Korvex cloud</translation>
    </message>
    <message>
        <source>Utwórz konto</source>
        <translation>Create account</translation>
    </message>
    <message>
        <source>Mam już konto</source>
        <translation>I already have an account</translation>
    </message>
    <message>
        <source> Dane dostępowe dla konta</source>
        <translation> Access data of the account</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Utwórz nowe dane dostępowe dla konta</source>
        <translation>Create new access data for the account</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Wszystkie pliki przed wysłaniem na serwer szyfrowane są </source>
        <translation>All files are encrypted before they are sent to the server with the </translation>
    </message>
    <message>
        <source>algorytmem AES</source>
        <translation>AES algorithm</translation>
    </message>
    <message>
        <source> o długości klucza 256 bitów.</source>
        <translation> with a key length of 256 bits.</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Niepoprawna wartość w polu PIN. Pin składa się z 6 cyfr.</source>
        <translation>Wrong value in the PIN field. The PIN has 6 digits.</translation>
    </message>
    <message>
        <source>Hasło musi mieć co najmniej 4 znaki.</source>
        <translation>The password must have at least 4 characters.</translation>
    </message>
    <message>
        <source>Pole Token musi być wypełnione.</source>
        <translation>The Token field must be filled in.</translation>
    </message>
    <message>
        <source>Adres e-mail</source>
        <translation>E-mail address</translation>
    </message>
    <message>
        <source>Hasło do szyfrowania plików</source>
        <translation>File encryption password</translation>
    </message>
    <message>
        <source>Wpisz prawidłowy adres e-mail!</source>
        <translation>Enter a valid e-mail address!</translation>
    </message>
    <message>
        <source>Trwa łączenie z serwerem... Wciśnij przycisk Anuluj, aby przerwać.</source>
        <translation>Connecting to the server... Press Cancel to stop.</translation>
    </message>
</context>
<context>
    <name>TOProgramie</name>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TSelectFunkcja</name>
    <message>
        <source>Plik danych</source>
        <translation>Data file</translation>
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
    <message>
        <source>Utwórz domyślny folder do przechowywania danych [%1]</source>
        <translation>Create the default folder for the data [%1]</translation>
    </message>
</context>
<context>
    <name>TabKalendarz</name>
    <message>
        <source>Kalendarz najbliższych rocznic</source>
        <translation>Calendar of the coming anniversaries</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Opcje wyświetlania ...</source>
        <translation>Display options ...</translation>
    </message>
    <message>
        <source>Wydrukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Liczba dni</source>
        <translation>Number of days</translation>
    </message>
    <message>
        <source>Formularz rodzinny</source>
        <translation>Family form</translation>
    </message>
    <message>
        <source>Formularz z danymi</source>
        <translation>Form with the data</translation>
    </message>
    <message>
        <source>Rocznice urodzin</source>
        <translation>Birthday anniversaries</translation>
    </message>
    <message>
        <source>Rocznice zgonu</source>
        <translation>Death anniversaries</translation>
    </message>
    <message>
        <source>Rocznice związku</source>
        <translation>Union anniversaries</translation>
    </message>
    <message>
        <source>Imieniny</source>
        <translation>Name days</translation>
    </message>
    <message>
        <source>Urodziny tylko dla żyjących</source>
        <translation>Birthdays of the living only</translation>
    </message>
    <message>
        <source>Imieniny tylko dla żyjących</source>
        <translation>Name days of the living only</translation>
    </message>
    <message>
        <source>Rocznice ślubów tylko dla żyjących</source>
        <translation>Wedding anniversaries of the living only</translation>
    </message>
    <message>
        <source>Osoby z ustawioną opcją Przypominaj o rocznicach</source>
        <translation>Persons with the option Remind of anniversaries set</translation>
    </message>
    <message>
        <source>Okrągłe rocznice</source>
        <translation>Round anniversaries</translation>
    </message>
    <message>
        <source>Przerwano wyświetlanie danych do kalendarza!</source>
        <translation>Showing the data in the calendar was stopped!</translation>
    </message>
    <message>
        <source>Rocznice ślubu</source>
        <translation>Wedding anniversaries</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TabPulpit</name>
    <message>
        <source>&lt;h3&gt;Stopień wypełnienia danych (GQI)&lt;/h3&gt;&lt;p&gt;Stopień wypełnienia bazy danych to suma stopni wypełnienia wszystkich osób podzielona przez liczbę osób i pomnożona przez 100.&lt;/p&gt;&lt;p&gt;Stopień wypełnienia danych osoby to liczba zdobytych punktów podzielona przez liczbę punktów, które osoba może zdobyć:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;imię &amp;ndash; 1 punkt,&lt;/li&gt;&lt;li&gt;nazwisko &amp;ndash; 1 punkt,&lt;/li&gt;&lt;li&gt;nazwisko rodowe &amp;ndash; 1 punkt (tylko kobiety, które mają co najmniej jeden związek),&lt;/li&gt;&lt;li&gt;domyślne zdjęcie &amp;ndash; 1 punkt,&lt;/li&gt;&lt;li&gt;data urodzenia &amp;ndash; 2 punkty za pełną datę, 1 punkt za niepełną,&lt;/li&gt;&lt;li&gt;miejsce urodzenia &amp;ndash; 1 punkt,&lt;/li&gt;&lt;li&gt;dla osób zmarłych także data zgonu (2 lub 1 punkt) i miejsce zgonu (1 punkt).&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Data completeness (GQI)&lt;/h3&gt;&lt;p&gt;The completeness of the database is the sum of the completeness of all persons divided by the number of persons and multiplied by 100.&lt;/p&gt;&lt;p&gt;The completeness of a person&apos;s data is the points earned divided by the points the person can earn:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;first name &amp;ndash; 1 point,&lt;/li&gt;&lt;li&gt;surname &amp;ndash; 1 point,&lt;/li&gt;&lt;li&gt;maiden name &amp;ndash; 1 point (only women with at least one union),&lt;/li&gt;&lt;li&gt;default picture &amp;ndash; 1 point,&lt;/li&gt;&lt;li&gt;birth date &amp;ndash; 2 points for a full date, 1 point for a partial one,&lt;/li&gt;&lt;li&gt;birth place &amp;ndash; 1 point,&lt;/li&gt;&lt;li&gt;for deceased persons also the death date (2 or 1 point) and the death place (1 point).&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Odśwież listę (F5)</source>
        <translation>Refresh list (F5)</translation>
    </message>
    <message>
        <source>Pokaż panel startowy</source>
        <translation>Show the start panel</translation>
    </message>
    <message>
        <source>Stopień wypełnienia danych</source>
        <translation>Data completeness</translation>
    </message>
    <message>
        <source>Edytuj...</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>Formularz rodzinny</source>
        <translation>Family form</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Wydruk PDF: Widok dziecka</source>
        <translation>PDF printout: Child view</translation>
    </message>
    <message>
        <source>Wydruk PDF: Widok dziecka - mąż</source>
        <translation>PDF printout: Child view - husband</translation>
    </message>
    <message>
        <source>Wydruk PDF: Widok dziecka - żona</source>
        <translation>PDF printout: Child view - wife</translation>
    </message>
    <message>
        <source>Wydruk PDF: Widok związku</source>
        <translation>PDF printout: Union view</translation>
    </message>
    <message>
        <source>Ustawienia wydruku...</source>
        <translation>Printout settings...</translation>
    </message>
    <message>
        <source>Pusty formularz</source>
        <translation>Empty form</translation>
    </message>
    <message>
        <source>Otwórz w</source>
        <translation>Open in</translation>
    </message>
    <message>
        <source>Pokaż drzewo</source>
        <translation>Show tree</translation>
    </message>
    <message>
        <source>Przodków</source>
        <translation>Ancestors</translation>
    </message>
    <message>
        <source>Przodków [układ wachlarza]</source>
        <translation>Ancestors [fan layout]</translation>
    </message>
    <message>
        <source>Przodków + rodzeństwo probanta</source>
        <translation>Ancestors + siblings of the proband</translation>
    </message>
    <message>
        <source>Potomków</source>
        <translation>Descendants</translation>
    </message>
    <message>
        <source>Przodków i Potomków</source>
        <translation>Ancestors and Descendants</translation>
    </message>
    <message>
        <source>Raport: Dane szczegółowe</source>
        <translation>Report: Detailed data</translation>
    </message>
    <message>
        <source>Usuń osobę</source>
        <translation>Delete person</translation>
    </message>
    <message>
        <source>Widok dziecka dla: </source>
        <translation>Child view for: </translation>
    </message>
</context>
<context>
    <name>TekstyPrzypomnien</name>
    <message>
        <source>Rocznice urodzin (%1)</source>
        <translation>Birthdays (%1)</translation>
    </message>
    <message>
        <source>Rocznice zgonów (%1)</source>
        <translation>Death anniversaries (%1)</translation>
    </message>
    <message>
        <source>Imieniny (%1)</source>
        <translation>Name days (%1)</translation>
    </message>
    <message>
        <source>Nie można odczytać szablonu strony rocznic: %1</source>
        <translation>Cannot read the template of the anniversaries page: %1</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku: %1</source>
        <translation>Cannot write the file: %1</translation>
    </message>
    <message>
        <source>przypomnienie o rocznicach</source>
        <translation>anniversary reminder</translation>
    </message>
    <message>
        <source>Sprawdza przy logowaniu, czy w najbliższych dniach przypadają rocznice</source>
        <translation>Checks at login whether anniversaries fall in the coming days</translation>
    </message>
    <message>
        <source>plik o tej nazwie należy do innego programu</source>
        <translation>a file of that name belongs to another program</translation>
    </message>
    <message>
        <source>nie można utworzyć folderu %1</source>
        <translation>cannot create the folder %1</translation>
    </message>
    <message>
        <source>Nie można usunąć pliku: %1</source>
        <translation>Cannot delete the file: %1</translation>
    </message>
    <message>
        <source>Przy każdym logowaniu do systemu program sprawdzi, czy w najbliższych dniach przypadają rocznice, i powiadomi o nich.</source>
        <translation>At every login the program will check whether anniversaries fall in the coming days, and tell you of them.</translation>
    </message>
    <message>
        <source>Wpis uruchamiający przypomnienie zapisano w pliku:
%1</source>
        <translation>The entry that starts the reminder was written to the file:
%1</translation>
    </message>
    <message>
        <source>Nie można zapisać wpisu uruchamiającego przypomnienie (%1): %2.</source>
        <translation>Cannot write the entry that starts the reminder (%1): %2.</translation>
    </message>
    <message>
        <source>Ustawienia zostały zapisane, ale przypomnienie nie uruchomi się samo.</source>
        <translation>The settings have been saved, but the reminder will not start by itself.</translation>
    </message>
</context>
<context>
    <name>TekstyPulpitu</name>
    <message>
        <source>Data dodania: </source>
        <translation>Added: </translation>
    </message>
    <message>
        <source>Data edycji: </source>
        <translation>Edited: </translation>
    </message>
    <message>
        <source> dodane </source>
        <translation> added </translation>
    </message>
    <message>
        <source>dodane</source>
        <translation>added</translation>
    </message>
    <message>
        <source> edytowane </source>
        <translation> edited </translation>
    </message>
    <message>
        <source>edytowane</source>
        <translation>edited</translation>
    </message>
    <message>
        <source>Ostatnio </source>
        <translation>Recently </translation>
    </message>
    <message>
        <source> osoby</source>
        <translation> persons</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku: %1</source>
        <translation>Cannot read the file: %1</translation>
    </message>
</context>
<context>
    <name>TfrmPreview</name>
    <message>
        <source>Podgląd wydruku</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Pierwsza</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Poprzednia</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Następna</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Ostatnia</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Szerokość strony</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>Cała strona</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Drukuj bieżącą stronę</source>
        <translation>Print the current page</translation>
    </message>
    <message>
        <source>PDF, DOC </source>
        <translation>PDF, DOC </translation>
    </message>
    <message>
        <source>Zmień drukarkę</source>
        <translation>Change the printer</translation>
    </message>
    <message>
        <source>Wpisz skale w zakresie od 10 do 500</source>
        <translation>Enter a scale between 10 and 500</translation>
    </message>
    <message>
        <source>Pliki PDF (*.pdf);;Pliki DOC (*.doc)</source>
        <translation>PDF files (*.pdf);;DOC files (*.doc)</translation>
    </message>
    <message>
        <source>%1 z %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Wydruk</source>
        <translation>Printout</translation>
    </message>
    <message>
        <source>Nie można rozpocząć wydruku.</source>
        <translation>The printout cannot be started.</translation>
    </message>
    <message>
        <source>Błąd podczas generowania pliku PDF: </source>
        <translation>Error while generating the PDF file: </translation>
    </message>
    <message>
        <source>Raport można zapisać tylko do formatu RTF, DOC lub PDF</source>
        <translation>The report can be saved only as RTF, DOC or PDF</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku: </source>
        <translation>The file cannot be saved: </translation>
    </message>
</context>
<context>
    <name>UTILfunRolkiPloter</name>
    <message>
        <source>Faktyczny rozmiar</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Dopasuj do najbliższej obsługiwanej rolki plotera</source>
        <translation>Fit to the nearest supported plotter roll</translation>
    </message>
    <message>
        <source>Skaluj do rolki 420 mm - 16 cali</source>
        <translation>Scale to the 420 mm roll - 16 inches</translation>
    </message>
    <message>
        <source>Skaluj do rolki 610 mm - 24 cali</source>
        <translation>Scale to the 610 mm roll - 24 inches</translation>
    </message>
    <message>
        <source>Skaluj do rolki 841 mm - 33 cali</source>
        <translation>Scale to the 841 mm roll - 33 inches</translation>
    </message>
    <message>
        <source>Skaluj do rolki 914 mm - 36 cali</source>
        <translation>Scale to the 914 mm roll - 36 inches</translation>
    </message>
</context>
<context>
    <name>UnionRowsModel</name>
    <message>
        <source>Współmałżonek</source>
        <translation>Spouse</translation>
    </message>
    <message>
        <source>Związek</source>
        <translation>Union</translation>
    </message>
    <message>
        <source>Zakończenie</source>
        <translation>End</translation>
    </message>
</context>
<context>
    <name>UstawieniaUslug</name>
    <message>
        <source>Ustawienie: %1 w sekcji [%2] pliku %3.</source>
        <translation>Setting: %1 in section [%2] of the file %3.</translation>
    </message>
    <message>
        <source>Adres usługi nie jest ustawiony.</source>
        <translation>The service&apos;s address is not set.</translation>
    </message>
    <message>
        <source>Adres usługi „%1” jest niepoprawny.</source>
        <translation>The service&apos;s address “%1” is not valid.</translation>
    </message>
</context>
<context>
    <name>ZbiorczeEdycje</name>
    <message>
        <source>Osoby</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>Zawartością pola [Pole 1]</source>
        <translation>With the content of the [Field 1] field</translation>
    </message>
    <message>
        <source>Wynikiem funkcji SOUNDEX na polu [Nazwisko]</source>
        <translation>With the SOUNDEX of the [Surname] field</translation>
    </message>
    <message>
        <source>Wynikiem funkcji SOUNDEX na polu [Nazwisko i imię]</source>
        <translation>With the SOUNDEX of the [Surname and given name] field</translation>
    </message>
    <message>
        <source>Unikalnym identyfikatorem nadawanym przez program</source>
        <translation>With the unique identifier the program gives</translation>
    </message>
    <message>
        <source>Kolejną liczbą porządkową</source>
        <translation>With a running number</translation>
    </message>
    <message>
        <source>Związki</source>
        <translation>Unions</translation>
    </message>
</context>
<context>
    <name>ZestawyOperacje</name>
    <message>
        <source>Nie można zapisać pliku %1</source>
        <translation>Cannot save the file %1</translation>
    </message>
</context>
</TS>

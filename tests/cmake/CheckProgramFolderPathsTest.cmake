# The check of the program folder's paths on a small tree of its own: it passes a file that takes
# every path there from a declaration, or that joins names to other folders, and each way of
# joining a name to the program folder by hand fails it, naming the file and the line, as does a
# name looked for there (fs::findEntry, EsisteIn) that no declaration gives; so does
# each way of giving the folder on under another name (a function's or a constructor's parameter,
# a member, a variable), where a path built by hand would go unseen.
#
#   cmake -DQVR_WORK_DIR=<empty folder> -DQVR_CHECK=<cmake/CheckProgramFolderPaths.cmake> -P CheckProgramFolderPathsTest.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CheckCases.cmake)
qvr_check_tree(qvr_lower lower/Note.h lower/Note.cpp)
file(WRITE ${src}/lower/Note.h "#pragma once
bool NotaDiProvaPresente(const QString &cartella);
QString Percorso(const QString &cartellaProgramma, const QString &nome);
QString TerminaConBackslash(const QString &path);
void registra(const QString &id, const QString &testo);
class Lettore
{
public:
    Lettore(QString cartella, int n);
    QString m_cartella;
};
")

# One case a row: the body of lower/Note.cpp, then a fragment of the report it must give ("" for a
# file the check must accept). A `[` of a body needs its `]` in the same body: this table is a CMake
# list too. Each body follows two lines, so a fault of its first line is on line 3.
set(before "#include \"lower/Note.h\"\n\n")
set(fault "builds a path of the program folder by hand")
set(cases
    "QString note(const QString &cartellaProgramma)\n{\n    return kNote.in(cartellaProgramma)\;\n}\n" ""
    # Another folder, a folder made from the program folder's declaration, a comment, a prefix to compare with.
    "QString a = QDir(cartellaDati).filePath(QStringLiteral(\"note.txt\"))\;\n" ""
    "QString b = QDir(CartellaGuida(cartellaProgramma)).filePath(nome)\;\n" ""
    "// as QDir(cartellaProgramma).filePath(\"note.txt\") did\n" ""
    "bool c = percorso.startsWith(QDir::cleanPath(m_a.cartellaProgramma) + QLatin1Char('/'))\;\n" ""
    "QString d = QDir(cartellaProgramma).filePath(QStringLiteral(\"note.txt\"))\;\n"
        "lower/Note.cpp:3: ${fault} (`QDir(cartellaProgramma).filePath(`): declare its name at namespace scope"
    "int e\;\nQString f = QDir( m_contesto.cartellaProgramma ).absoluteFilePath(nome)\;\n"
        "lower/Note.cpp:4: ${fault} (`QDir( m_contesto.cartellaProgramma ).absoluteFilePath(`)"
    "QString g = p.cartellaProgramma + QStringLiteral(\"/skin/\") + p.skin\;\n" "lower/Note.cpp:3: ${fault}"
    "QString h = cartellaProgramma + u'/' + nome\;\n" "lower/Note.cpp:3: ${fault}"
    "QString i = AggiungiBackslash(m_cartellaProgramma) + nome\;\n" "lower/Note.cpp:3: ${fault}"
    "const QDir programma(c->cartellaProgramma())\;\n" "lower/Note.cpp:3: ${fault}"
    "QString j = QCoreApplication::applicationDirPath() + QStringLiteral(\"/note.txt\")\;\n" "lower/Note.cpp:3: ${fault}"
    # A bracket or a semicolon of the code moves no line number; the second of two faults is named too.
    "const char *k = \"[\"\;\nconst char *kk = \"]\"\;\nQString l = QDir(cartellaProgramma).filePath(x)\;\nQString m = QDir(cartellaProgramma).filePath(y)\;\n"
        "lower/Note.cpp:6: ${fault}")
qvr_check_cases(cases lower/Note.cpp "${before}" "" "program folder's paths check")

# A name looked for in the program folder whatever its case: each case's first line is line 3 again.
set(looked "in the program folder by a name no declaration gives")
set(cases
    "const fs::FileFuoriElenco kProgetto{\"qvr2000.vbp\", \"the development project\"}\;\nbool a = EsisteIn(cartellaProgramma, kProgetto.nome())\;\n" ""
    "const fs::FileDelProgramma kLeggimi{fs::elenco::Leggimi, \"the readme\"}\;\nauto b = fs::findEntry(c.cartellaProgramma, THIS_FILE::kLeggimi.nome())\;\n" ""
    # Another folder, or another folder's name of the same file, is no concern of the program folder's.
    "bool c = EsisteIn(c.cartellaDati.percorso(), marcatori::Installazione)\;\n" ""
    "auto d = fs::findEntry(cartellaDati, QStringLiteral(\"foto\"))\;\n" ""
    "if (m_crash && !EsisteIn(cartellaProgramma, marcatori::ProgettoSviluppo))\n    offerta()\;\n"
        "lower/Note.cpp:3: looks for `marcatori::ProgettoSviluppo` ${looked} (`EsisteIn(cartellaProgramma, marcatori::ProgettoSviluppo)`): declare it at namespace scope"
    "int e\;\nconst auto f = fs::findEntry(m_cartellaProgramma, QString::fromLatin1(copia.nome))\;\n"
        "lower/Note.cpp:4: looks for `QString::fromLatin1(copia.nome)` ${looked}"
    # A name of the form of a declaration's that the file does not declare as one of the program folder.
    "const QString kNota = QStringLiteral(\"nota.txt\")\;\nbool g = EsisteIn(QCoreApplication::applicationDirPath(), kNota.nome())\;\n"
        "lower/Note.cpp:4: looks for `kNota.nome()` ${looked}")
qvr_check_cases(cases lower/Note.cpp "${before}" "" "program folder's paths check")

# The folder given on: each case's first line is line 3 again.
set(renamed "name it cartellaProgramma")
set(cases
    "QString c = Percorso(m_cartellaProgramma, nome)\;\n" ""
    "const QString cartellaProgramma = c.cartellaProgramma\;\n" ""
    "impostazioni.cartellaProgramma = QCoreApplication::applicationDirPath()\;\n" ""
    # A function that takes any folder, Qt's, a comparison, a lambda's captures: nothing taken under another name.
    "QString d = TerminaConBackslash(cartellaProgramma)\;\n" ""
    "bool e = QFileInfo::exists(cartellaProgramma) && QDir::cleanPath(cartellaProgramma) == cartella\;\n" ""
    "registra(id, [&ui, cartellaProgramma] { apri(cartellaProgramma)\; })\;\n" ""
    "bool a = NotaDiProvaPresente(cartellaProgramma)\;\n"
        "lower/Note.cpp:3: gives the program folder to NotaDiProvaPresente, which takes it as `cartella` (lower/Note.h:2): ${renamed}"
    "int x\;\nif (NotaDiProvaPresente(QCoreApplication::applicationDirPath()))\n    return\;\n"
        "lower/Note.cpp:4: gives the program folder to NotaDiProvaPresente"
    "Lettore l(c.cartellaProgramma, 3)\;\n"
        "lower/Note.cpp:3: makes a Lettore of the program folder with Lettore, which takes it as `cartella` (lower/Note.h:9)"
    "auto p = std::make_unique<Lettore>(std::move(cartellaProgramma), 3)\;\n"
        "lower/Note.cpp:3: gives the program folder to Lettore, which takes it as `cartella`"
    "const QString programma = m_contesto.cartellaProgramma\;\n" "lower/Note.cpp:3: keeps the program folder as `programma`"
    "Lettore::Lettore(QString cartellaProgramma, int n)\n    : m_cartella(std::move(cartellaProgramma))\n{\n}\n"
        "lower/Note.cpp:4: keeps the program folder in the member `m_cartella`")

qvr_check_cases(cases lower/Note.cpp "${before}" "" "program folder's paths check")

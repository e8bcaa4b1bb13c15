# The check of the windows' catches of the engine's error on a small tree of its own: a catch that
# hands the error to the shared report (GestisciErroreDB, LivelloComando::Segnala, MostraErroreDB),
# or throws it on, passes, as does a narrower exception's; one that says something of its own, or
# nothing, fails, naming the file and the line. So does a catch of every exception, which takes the
# engine's error too, unless a catch of the engine's error comes first or its first line says why
# it is outside the report. A catch whose body the check cannot read is named too.
#
#   cmake -DQVR_WORK_DIR=<empty folder> -DQVR_CHECK=<cmake/CheckErrorReport.cmake> -P CheckErrorReportTest.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CheckCases.cmake)
qvr_check_tree(qvr_lower_gui lower/gui/frmProva.cpp)

# One case a row: the body of lower/gui/frmProva.cpp, then a fragment of the report it must give
# ("" for a file the check must accept). Each body follows two lines, so a fault of its first line
# is on line 3.
set(before "#include \"lower/gui/frmProva.h\"\n\n")
set(fault "a window's catch of a dao::DaoError that does not go through the shared error report")
set(cases
    "try {\n    Scrivi(m_db)\;\n} catch (const dao::DaoError &e) {\n    m_db.GestisciErroreDB(e, QStringLiteral(\"frmProva\"))\;\n}\n" ""
    "try {\n    Scrivi(m_db)\;\n} catch (const dao::DaoError &e) {\n    m_livello->Segnala(e, QStringLiteral(\"frmProva\"))\;\n    return false\;\n}\n" ""
    "try {\n    Genera(m_db)\;\n} catch (const qvr::dao::DaoError &e) {\n    if (e.number() == 3021) {\n        trovato = false\;\n    } else {\n        m_db.MostraErroreDB(e, QStringLiteral(\"frmProva\"))\;\n    }\n}\n" ""
    "try {\n    Scrivi(m_db)\;\n} catch (const dao::DaoError &) {\n    AnnullaLivelliSopra(m_db, livello)\;\n    throw\;\n}\n" ""
    # A narrower exception's catch, and one in a comment, are no concern of the report.
    "try {\n    Leggi()\;\n} catch (const std::bad_alloc &) {\n    riporta(QStringLiteral(\"memoria\"))\;\n}\n" ""
    "// } catch (const dao::DaoError &e) { avviso(e.description())\; }\n" ""
    "int x\;\ntry {\n    Genera(m_db)\;\n} catch (const dao::DaoError &e) {\n    avviso(QStringLiteral(\"Non è stato possibile: \") + e.description())\;\n}\n"
        "lower/gui/frmProva.cpp:6: ${fault}: hand the error to GestisciErroreDB"
    "try {\n    CercaModulo(m_db, modulo, 3, 4, 3)\;\n} catch (const DaoError &) {\n    trovato = false\;\n}\n" "lower/gui/frmProva.cpp:5: ${fault}"
    "try {\n    Scrivi(m_db)\;\n} catch (const dao::DaoError &) {\n    // nothing to do\n}\n" "lower/gui/frmProva.cpp:5: ${fault}")

qvr_check_cases(cases lower/gui/frmProva.cpp "${before}" "" "windows' error report check")

# A catch of every exception: each case's first line is line 3 again.
set(past "a window's catch of every exception that lets an engine error past the shared error report")
set(cases
    "try {\n    Leggi(m_db)\;\n} catch (const dao::DaoError &errore) {\n    m_db.GestisciErroreDB(errore, QStringLiteral(\"Leggi\"))\;\n} catch (const std::exception &e) {\n    riporta(QString::fromLocal8Bit(e.what()))\;\n}\n" ""
    "try {\n    Leggi(m_db)\;\n} catch (const qvr::dao::DaoError &errore) {\n    m_db.GestisciErroreDB(errore, QStringLiteral(\"Leggi\"))\;\n    return\;\n}\ncatch (...) {\n    return\;\n}\n" ""
    "try {\n    Leggi(m_db)\;\n} catch (...) {\n    chiudi()\;\n    throw\;\n}\n" ""
    "try {\n    Leggi(m_db)\;\n} catch (const std::exception &e) {\n    nascondiAvanzamento()\;\n    m_db.GestisciEccezione(e, QStringLiteral(\"Leggi\"))\;\n}\n" ""
    # Outside the report, said on the catch's first line: in its body, or beside its brace.
    "try {\n    passo()\;\n} catch (const std::exception &) {\n    // Outside the report: the window loads all the same.\n}\n" ""
    "try {\n    passo()\;\n} catch (...) { // Outside the report: a step with a report of its own.\n    segnala(3)\;\n}\n" ""
    "try {\n    Leggi(m_db)\;\n} catch (const std::exception &e) {\n    riporta(QString::fromLocal8Bit(e.what()))\;\n}\n"
        "lower/gui/frmProva.cpp:5: ${past} (a dao::DaoError is a std::exception): hand what it caught to"
    "int x\;\ntry {\n    Leggi(m_db)\;\n} catch (std::exception &) {\n    trovato = false\;\n}\n" "lower/gui/frmProva.cpp:6: ${past}"
    "try {\n    passo()\;\n} catch (...) {\n    return\;\n}\n" "lower/gui/frmProva.cpp:5: ${past}"
    # A comment that does not put it outside the report, or one elsewhere than its first line, leaves it in.
    "try {\n    passo()\;\n} catch (const std::exception &) {\n    // The window loads all the same.\n}\n" "lower/gui/frmProva.cpp:5: ${past}"
    "try {\n    passo()\;\n} catch (const std::exception &) {\n    chiudi()\;\n    // Outside the report: closed.\n}\n" "lower/gui/frmProva.cpp:5: ${past}"
    "try {\n    passo()\;\n    // Outside the report: the try's own line.\n} catch (...) {\n    return\;\n}\n" "lower/gui/frmProva.cpp:6: ${past}"
    # The comment with no reason after it.
    "try {\n    passo()\;\n} catch (...) {\n    // Outside the report:\n    return\;\n}\n" "lower/gui/frmProva.cpp:5: ${past}"
    # A brace in a text of the body is no brace of the code: the catch is read all the same.
    "try {\n    passo()\;\n} catch (...) {\n    riporta(QStringLiteral(\"{\"))\;\n}\n" "lower/gui/frmProva.cpp:5: ${past}"
    "try {\n    passo()\;\n} catch (const std::exception &e) {\n    m_db.GestisciEccezione(e, QStringLiteral(\"{%1}\"))\;\n}\n" ""
    # A body nested too deep to read is named, not passed unread.
    "try {\n    passo()\;\n} catch (...) {\n    if (a) {\n        if (b) {\n            if (c) {\n                return\;\n            }\n        }\n    }\n}\n"
        "lower/gui/frmProva.cpp:5: a window's catch whose body this check cannot read"
    # The catch of the engine's error before it belongs to another try.
    "try {\n    Leggi(m_db)\;\n} catch (const dao::DaoError &errore) {\n    m_db.GestisciErroreDB(errore, QStringLiteral(\"Leggi\"))\;\n}\ntry {\n    Scrivi()\;\n} catch (const std::exception &e) {\n    riporta(e.what())\;\n}\n"
        "lower/gui/frmProva.cpp:10: ${past}")
qvr_check_cases(cases lower/gui/frmProva.cpp "${before}" "" "windows' error report check")

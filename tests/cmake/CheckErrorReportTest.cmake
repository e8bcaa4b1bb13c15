# The check of the windows' catches of the engine's error on a small tree of its own: a catch that
# hands the error to the shared report (GestisciErroreDB, LivelloComando::Segnala, MostraErroreDB),
# or throws it on, passes, as does another exception's; one that says something of its own, or
# nothing, fails, naming the file and the line.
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
    # Another exception's catch, and one in a comment, are no concern of the report.
    "try {\n    Leggi()\;\n} catch (const std::exception &e) {\n    riporta(e.what())\;\n}\n" ""
    "// } catch (const dao::DaoError &e) { avviso(e.description())\; }\n" ""
    "int x\;\ntry {\n    Genera(m_db)\;\n} catch (const dao::DaoError &e) {\n    avviso(QStringLiteral(\"Non è stato possibile: \") + e.description())\;\n}\n"
        "lower/gui/frmProva.cpp:6: ${fault}: hand the error to GestisciErroreDB"
    "try {\n    CercaModulo(m_db, modulo, 3, 4, 3)\;\n} catch (const DaoError &) {\n    trovato = false\;\n}\n" "lower/gui/frmProva.cpp:5: ${fault}"
    "try {\n    Scrivi(m_db)\;\n} catch (const dao::DaoError &) {\n    // nothing to do\n}\n" "lower/gui/frmProva.cpp:5: ${fault}")

qvr_check_cases(cases lower/gui/frmProva.cpp "${before}" "" "windows' error report check")

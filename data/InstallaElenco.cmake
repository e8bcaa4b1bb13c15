# Installs the entries of a generator's list (data/ElencoSpediti.h) from the program folder of
# the build into the installation's program folder, each where it lies: a folder with all it
# holds. Run by the installation (install(CODE) of qvr_scrivi_cartella_programma), with
#   QVR_ELENCO              the list the generator wrote
#   QVR_CARTELLA_PROGRAMMA  the build's program folder (build/bin)
file(STRINGS "${QVR_ELENCO}" qvr_voci)
foreach(qvr_voce IN LISTS qvr_voci)
    set(qvr_origine "${QVR_CARTELLA_PROGRAMMA}/${qvr_voce}")
    get_filename_component(qvr_cartella "bin/${qvr_voce}" DIRECTORY)
    if(IS_DIRECTORY "${qvr_origine}")
        file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${qvr_cartella}" TYPE DIRECTORY FILES "${qvr_origine}")
    else()
        file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${qvr_cartella}" TYPE FILE FILES "${qvr_origine}")
    endif()
endforeach()

# Fails when the folder CARTELLA holds anything: a fuzz target's run removes what it made in
# its temporary folder.
file(GLOB resti "${CARTELLA}/*" "${CARTELLA}/.*")
if(resti)
    message(FATAL_ERROR "The run left in ${CARTELLA}: ${resti}")
endif()

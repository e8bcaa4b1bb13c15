# The steps the checks of cmake/ share over the text of a source: include() it from a check.

# qvr_source_text(<source> <variable>): the text of <source> as the checks match it. A CMake list
# splits at `;` and keeps a `[` together with what follows up to its `]`: read without them (made
# blanks), each match of string(REGEX MATCHALL) is exactly one element of its list. The newline in
# front makes the first line begin as the others do. Every line keeps its number.
function(qvr_source_text source variable)
    file(READ "${source}" text)
    string(REPLACE ";" " " text "${text}")
    string(REPLACE "[" " " text "${text}")
    string(REPLACE "]" " " text "${text}")
    set(${variable} "\n${text}" PARENT_SCOPE)
endfunction()

# qvr_matches(<text> <regex> <prefix>): every match of <regex> in <text> (of qvr_source_text), in
# order, in <prefix>_matches, and in <prefix>_lines the number of the line where each begins: a
# match that starts with the newline ending the line before it begins on the line after.
function(qvr_matches text regex prefix)
    string(REGEX MATCHALL "${regex}" found "${text}")
    set(lines)
    set(offset 0)
    foreach(fragment IN LISTS found)
        string(SUBSTRING "${text}" ${offset} -1 rest)
        string(FIND "${rest}" "${fragment}" at)
        string(REGEX REPLACE "^\n+" "" content "${fragment}")
        string(LENGTH "${fragment}" length)
        string(LENGTH "${content}" skip)
        math(EXPR skip "${length} - ${skip}")
        math(EXPR start "${offset} + ${at} + ${skip}")
        string(SUBSTRING "${text}" 0 ${start} before)
        string(REGEX MATCHALL "\n" newlines "${before}")
        list(LENGTH newlines line)
        list(APPEND lines ${line})
        math(EXPR offset "${offset} + ${at} + ${length}")
    endforeach()
    set(${prefix}_matches "${found}" PARENT_SCOPE)
    set(${prefix}_lines "${lines}" PARENT_SCOPE)
endfunction()

# The catalogue check run on small catalogues, each written here: a finished one passes, and one
# with a text unfinished, or with a placeholder dropped, fails naming that text.
# Usage: cmake -DCHECK=<check_catalogue> -DFOLDER=<scratch folder> -P CheckCatalogueTest.cmake
cmake_minimum_required(VERSION 3.25)

function(write_catalogue path translation_element)
    file(WRITE ${path} "<?xml version=\"1.0\" encoding=\"utf-8\"?>
<!DOCTYPE TS>
<TS version=\"2.1\" language=\"de_DE\">
<context>
    <name>Form1</name>
    <message>
        <source>Swatch panel</source>
        <translation>Farbfläche</translation>
    </message>
    <message>
        <source>Reads %1 afresh.</source>
        ${translation_element}
    </message>
</context>
</TS>
")
endfunction()

set(cases
    "finished|<translation>Liest %1 neu.</translation>|0|"
    "unfinished|<translation type=\"unfinished\">Liest %1 neu.</translation>|1|unfinished: [Form1] \"Reads %1 afresh.\""
    "empty|<translation type=\"unfinished\"></translation>|1|unfinished: [Form1] \"Reads %1 afresh.\""
    "placeholder dropped|<translation>Liest die Datei neu.</translation>|1|placeholders %1 to %9 not the same as in the source: [Form1] \"Reads %1 afresh.\"")
file(MAKE_DIRECTORY ${FOLDER})
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 name)
    list(GET case 1 translation_element)
    list(GET case 2 expected_exit)
    list(GET case 3 expected_message)
    set(catalogue ${FOLDER}/colourlab_de.ts)
    write_catalogue(${catalogue} "${translation_element}")
    execute_process(COMMAND ${CHECK} ${catalogue} ${catalogue} "the update command"
                    RESULT_VARIABLE exit ERROR_VARIABLE told)
    if(NOT exit EQUAL expected_exit)
        message(FATAL_ERROR "${name}: the check exited with ${exit}, not ${expected_exit}:\n${told}")
    endif()
    if(expected_message)
        string(FIND "${told}" "${expected_message}" found)
        if(found EQUAL -1)
            message(FATAL_ERROR "${name}: the check did not name the text:\n${told}")
        endif()
    endif()
endforeach()

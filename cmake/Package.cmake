# Builds the artwork, the language files and the fonts into a library. The fonts are Debian's, cut down to the
# characters of the language files and of the program's own texts.
find_program(HB_SUBSET hb-subset REQUIRED)

# Appends the cut-down font <name> to `fonts`; `characters` names the file of the characters to keep.
function(subset_font name source face)
    find_file(FONT_${name} ${source} REQUIRED
              PATHS /usr/share/fonts PATH_SUFFIXES truetype/liberation2 truetype/noto opentype/noto)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/fonts/${name}.otf)
    add_custom_command(OUTPUT ${output} DEPENDS ${characters} ${FONT_${name}} VERBATIM
        COMMAND ${HB_SUBSET} ${FONT_${name}} --face-index=${face} --text-file=${characters} --unicodes+=20-7E,A0
                --name-IDs=* --no-hinting --output-file=${output})
    set(fonts ${fonts} ${output} PARENT_SCOPE)
endfunction()

function(embed_package target)
    file(GLOB art CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/art/*)
    file(GLOB languages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/Language/languages/*/lang.xml)

    set(texts ${languages} ${PROJECT_SOURCE_DIR}/assets/fonts/characters.txt)
    set(characters ${CMAKE_CURRENT_BINARY_DIR}/fonts/characters.txt)
    add_custom_command(OUTPUT ${characters} DEPENDS ${texts} COMMAND ${CMAKE_COMMAND} -E cat ${texts} > ${characters})
    foreach(weight Regular Bold)
        subset_font(latin-${weight} LiberationSans-${weight}.ttf 0)
        subset_font(arabic-${weight} NotoSansArabic-${weight}.ttf 0)
        subset_font(hindi-${weight} NotoSansDevanagari-${weight}.ttf 0)
        subset_font(thai-${weight} NotoSansThai-${weight}.ttf 0)
        subset_font(japanese-${weight} NotoSansCJK-${weight}.ttc 0)
        subset_font(korean-${weight} NotoSansCJK-${weight}.ttc 1)
        subset_font(simplified-${weight} NotoSansCJK-${weight}.ttc 2)
        subset_font(traditional-${weight} NotoSansCJK-${weight}.ttc 3)
    endforeach()

    qt_add_resources(${target} art PREFIX / BASE ${PROJECT_SOURCE_DIR}/assets FILES ${art})
    qt_add_resources(${target} languages PREFIX / BASE ${PROJECT_SOURCE_DIR} FILES ${languages})
    qt_add_resources(${target} fonts PREFIX / BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${fonts} OPTIONS --no-compress)
endfunction()

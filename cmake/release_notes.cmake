# The release notes, NEWS.md, are the one source of the program's version and release date:
# each release is a heading "## <version> (<YYYY-MM-DD>)", newest first.
set(release_heading "^## ([0-9]+(\\.[0-9]+)*) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")

# Sets VERSION_VAR and DATE_VAR to the newest release's version and date.
function(read_newest_release news version_var date_var)
  file(STRINGS ${news} heading REGEX "^## " LIMIT_COUNT 1)
  if(NOT heading MATCHES "${release_heading}")
    message(FATAL_ERROR "${news}: the first release heading is not \"## <version> (<YYYY-MM-DD>)\": ${heading}")
  endif()
  set(${version_var} ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(${date_var} ${CMAKE_MATCH_3} PARENT_SCOPE)
endfunction()

# Sets OUTPUT_VAR to AppStream's <release> elements, one for each release of the notes, with
# the release's paragraphs and list as its description. Markdown's code marks are dropped.
function(release_notes_as_appstream news output_var)
  file(READ ${news} text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "`" "" text "${text}")
  # A semicolon would split CMake's list of lines: it stands as <semicolon> until the end,
  # a tag that the escaped text cannot hold.
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")

  set(xml "")
  set(in_release FALSE)
  set(open "")  # the element that a following indented line continues: p or li
  set(in_list FALSE)
  foreach(line IN LISTS lines ITEMS "")  # the empty line at the end closes what is open
    if(open AND (line STREQUAL "" OR line MATCHES "^## " OR line MATCHES "^- "))
      string(APPEND xml "</${open}>\n")
      set(open "")
    endif()
    if(in_list AND NOT line MATCHES "^(- |  )")
      string(APPEND xml "        </ul>\n")
      set(in_list FALSE)
    endif()
    if(line MATCHES "${release_heading}")
      if(in_release)
        string(APPEND xml "      </description>\n    </release>\n")
      endif()
      string(APPEND xml "    <release version=\"${CMAKE_MATCH_1}\" date=\"${CMAKE_MATCH_3}\">\n"
                        "      <description>\n")
      set(in_release TRUE)
    elseif(NOT in_release OR line STREQUAL "")
    elseif(line MATCHES "^- (.*)")
      if(NOT in_list)
        string(APPEND xml "        <ul>\n")
        set(in_list TRUE)
      endif()
      string(APPEND xml "          <li>${CMAKE_MATCH_1}")
      set(open li)
    elseif(open)
      string(STRIP "${line}" line)
      string(APPEND xml " ${line}")
    else()
      string(APPEND xml "        <p>${line}")
      set(open p)
    endif()
  endforeach()
  if(in_release)
    string(APPEND xml "      </description>\n    </release>\n")
  endif()
  string(REPLACE "<semicolon>" ";" xml "${xml}")
  set(${output_var} "${xml}" PARENT_SCOPE)
endfunction()

# Run as a script, prints the newest release's version:
#   cmake -DNEWS=NEWS.md -P cmake/release_notes.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  read_newest_release(${NEWS} version date)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${version})
endif()

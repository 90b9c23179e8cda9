# Writes to OUTPUT the uninstaller's commands that remove what the deployed folder FOLDER
# holds from the install folder: each file by name, then each subfolder, deepest first, when
# nothing else is left in it.
#   cmake -DFOLDER=... -DOUTPUT=... -P uninstall_list.cmake
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${FOLDER} ${FOLDER}/*)
list(SORT entries)
set(files "")
set(folders "")
foreach(entry IN LISTS entries)
  string(REPLACE / \\ windows_path ${entry})
  if(IS_DIRECTORY ${FOLDER}/${entry})
    string(PREPEND folders "  RMDir \"$INSTDIR\\${windows_path}\"\n")
  else()
    string(APPEND files "  Delete \"$INSTDIR\\${windows_path}\"\n")
  endif()
endforeach()
file(WRITE ${OUTPUT} "${files}${folders}")

# Run as the program is installed, by `cmake --install` or cpack: the manual
# page names where the installed files are, and only the install knows its
# prefix (cpack's is /usr, `--prefix X` makes it X, and neither need be the
# prefix the build was configured with). Writes the page with that prefix,
# compressed without a time stamp in the gzip header, as
# BRUMALINE_INSTALLED_PAGE.gz; the install rule after this one places it.
#   BRUMALINE_CONFIGURED_PAGE  the page with the program's data filled in and
#                              "${CMAKE_INSTALL_PREFIX}" left as it is
file(READ "${BRUMALINE_CONFIGURED_PAGE}" page)
string(REPLACE [[${CMAKE_INSTALL_PREFIX}]] "${CMAKE_INSTALL_PREFIX}" page "${page}")
file(WRITE "${BRUMALINE_INSTALLED_PAGE}" "${page}")
execute_process(COMMAND gzip -9nf "${BRUMALINE_INSTALLED_PAGE}" COMMAND_ERROR_IS_FATAL ANY)

# Writes the menu entry at install time, when the prefix is known, naming the
# launcher by its full path. Given VIRDANA_BINDIR, VIRDANA_DESKTOP_IN and
# VIRDANA_DESKTOP_OUT.
set(launcher "${VIRDANA_BINDIR}/virdana")
if(NOT IS_ABSOLUTE "${launcher}")
    set(launcher "${CMAKE_INSTALL_PREFIX}/${launcher}")
endif()

# Escapes of a string value: a backslash is doubled.
string(REPLACE "\\" "\\\\" VIRDANA_TRYEXEC "${launcher}")

# The command line: a percent sign is doubled (it starts a field code); an
# argument with blanks or reserved characters is quoted, with a backslash
# before ", `, $ and \ inside the quotes; then come the escapes of a string.
string(REPLACE "%" "%%" exec "${launcher}")
if(exec MATCHES "[^A-Za-z0-9_./+,:@%=-]")
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "\"" "\\\"" exec "${exec}")
    string(REPLACE "`" "\\`" exec "${exec}")
    string(REPLACE "$" "\\$" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" VIRDANA_EXEC "${exec}")

configure_file("${VIRDANA_DESKTOP_IN}" "${VIRDANA_DESKTOP_OUT}" @ONLY)

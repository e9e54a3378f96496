# Installs the desktop entry with the paths of this install. The prefix is known only when
# installing (cmake --install --prefix, cpack), so the entry is written then.
# Set before: entry_template, entry_staged, bindir, datadir (relative to the prefix).
set(bindir "${CMAKE_INSTALL_PREFIX}/${bindir}")
set(sampledir "${CMAKE_INSTALL_PREFIX}/${datadir}/colourlab")
configure_file("${entry_template}" "${entry_staged}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${datadir}/applications" TYPE FILE
     RENAME colourlab.desktop FILES "${entry_staged}")
# The build folder is the user's; an install through sudo leaves no file of root's in it.
file(REMOVE "${entry_staged}")

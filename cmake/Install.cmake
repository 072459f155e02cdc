# The game finds its package in ../share/kuorimo from wherever its program lies.
install(TARGETS kuorimo DESTINATION bin)
install(DIRECTORY ${KUORIMO_PACKAGE_DIR}/ DESTINATION share/kuorimo PATTERN source.sha1 EXCLUDE)
install(FILES assets/kuorimo.desktop DESTINATION share/applications)
install(FILES assets/kuorimo.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES LICENSE THIRD_PARTY.md DESTINATION share/doc/kuorimo)
foreach(face mincho gothic)
  install(FILES /usr/share/doc/fonts-morisawa-bizud-${face}/copyright DESTINATION share/kuorimo/fonts
          RENAME LICENSE-${face}.txt OPTIONAL)
endforeach()

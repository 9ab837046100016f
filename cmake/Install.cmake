# cmake --install: the game as a desktop install under the prefix.
#   bin/                        hushhouse (the window), hushhouse-sim (the runner), hushhouse-check
#   share/hushhouse/content/    the content, with the imported model cache
#   share/applications/, share/icons/hicolor/, share/metainfo/   the desktop entry, icons, AppStream
#   share/doc/hushhouse/        README and CREDITS
# The binaries find the content relative to themselves (engine/core/ContentRoot).
foreach(target hushhouse hushhouse-sim hushhouse-check)
  if(TARGET ${target})
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/hushhouse/content)
if(HH_MODEL_CACHE)
  install(FILES ${HH_MODEL_CACHE} DESTINATION ${CMAKE_INSTALL_DATADIR}/hushhouse/content/models OPTIONAL)
endif()
set(HH_APP_ID com.hushhouse.game)
install(FILES ${CMAKE_SOURCE_DIR}/dist/linux/${HH_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/linux/${HH_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 48x48 128x128 256x256)
  install(FILES ${CMAKE_SOURCE_DIR}/dist/linux/icons/${size}/apps/${HH_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/dist/linux/icons/scalable/apps/${HH_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/CREDITS.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

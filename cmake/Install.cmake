# What `cmake --install` (and so the Debian package) puts where. The game looks
# for its shipped data in ../share/deedwell beside the folder of its executable
# (src/app/main.cpp and src/ui/shell/DataRoot.h), so the two destinations below stay
# fixed whatever the prefix; on first start the game copies that data into the
# player's own data folder and works there, since an installed game cannot
# write beside itself.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION share/deedwell
        PATTERN CMakeLists.txt EXCLUDE)
if(DEEDWELL_BUILD_UI)
  install(TARGETS deedwell RUNTIME DESTINATION bin)
  install(FILES ${CMAKE_SOURCE_DIR}/dist/deedwell.desktop DESTINATION share/applications)
  # The icon painted at each size the menus ask for (tools/art).
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/dist/icons/hicolor DESTINATION share/icons)
  install(FILES ${CMAKE_SOURCE_DIR}/dist/io.github.deedwell.Deedwell.metainfo.xml
          DESTINATION share/metainfo)
endif()

# Run by `cmake --install` (and by CPack): what depends on the prefix installed to.
# Writes the shared data afresh with the asset generator (never the build's data
# folder, which the developer's own settings, screenshots and suits may be in), and
# the services of the game server and the master server with their options files. The options file goes to /etc for the
# prefix /usr, as Debian wants, else to PREFIX/etc.
set(prefix "${CMAKE_INSTALL_PREFIX}")
if(prefix STREQUAL "/usr")
  set(etc "/etc")
else()
  set(etc "${prefix}/etc")
endif()

string(RANDOM LENGTH 8 run)
set(staging "${VURODUV_PACKAGING_BINARY_DIR}/staging-${run}")
execute_process(COMMAND "${VURODUV_ASSETGEN}" "${staging}/vuroduv" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The asset generator could not write the game data (status ${status})")
endif()
# Screenshots are the player's: each player's folder has its own.
file(REMOVE_RECURSE "${staging}/vuroduv/snaps")
file(INSTALL "${staging}/vuroduv" DESTINATION "${prefix}/${VURODUV_DATA_PARENT}")

set(VURODUV_SERVER_PROGRAM "${prefix}/${VURODUV_BIN_SUBDIR}/vuroduv-server")
set(VURODUV_SERVER_CONFIG "${etc}/vuroduv/server.cfg")
set(VURODUV_MASTER_PROGRAM "${prefix}/${VURODUV_BIN_SUBDIR}/vuroduv-master")
set(VURODUV_MASTER_CONFIG "${etc}/vuroduv/master.cfg")
set(VURODUV_SHARED_DATA "${prefix}/${VURODUV_DATA_SUBDIR}")
foreach(unit vuroduv-server vuroduv-master)
  configure_file("${VURODUV_PACKAGING_SOURCE_DIR}/${unit}.service.in" "${staging}/${unit}.service" @ONLY)
  file(INSTALL "${staging}/${unit}.service" DESTINATION "${prefix}/lib/systemd/system")
endforeach()
file(REMOVE_RECURSE "${staging}")
# An operator's own options are kept (the package marks the files as
# configuration files, so dpkg asks before replacing them).
foreach(options server.cfg master.cfg)
  if(EXISTS "$ENV{DESTDIR}${etc}/vuroduv/${options}")
    message(STATUS "Kept: $ENV{DESTDIR}${etc}/vuroduv/${options}")
  else()
    file(INSTALL "${VURODUV_PACKAGING_SOURCE_DIR}/${options}" DESTINATION "${etc}/vuroduv")
  endif()
endforeach()

# Run by `cmake --install` (and by CPack): what depends on the prefix installed to.
# Writes the shared data afresh with the asset generator (never the build's data
# folder, which the developer's own settings, screenshots and suits may be in), and
# the server's service and options file. The options file goes to /etc for the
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
set(VURODUV_SHARED_DATA "${prefix}/${VURODUV_DATA_SUBDIR}")
configure_file("${VURODUV_PACKAGING_SOURCE_DIR}/vuroduv-server.service.in" "${staging}/vuroduv-server.service" @ONLY)
file(INSTALL "${staging}/vuroduv-server.service" DESTINATION "${prefix}/lib/systemd/system")
file(REMOVE_RECURSE "${staging}")
# An operator's own options are kept (the package marks the file as a
# configuration file, so dpkg asks before replacing it).
if(EXISTS "$ENV{DESTDIR}${etc}/vuroduv/server.cfg")
  message(STATUS "Kept: $ENV{DESTDIR}${etc}/vuroduv/server.cfg")
else()
  file(INSTALL "${VURODUV_PACKAGING_SOURCE_DIR}/server.cfg" DESTINATION "${etc}/vuroduv")
endif()

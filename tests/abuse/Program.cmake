add_dependencies(${program} ZelvanLogExtract ZelvanOnline ZelvanDPV0Config)
# The controls as the other programs set them up.
target_sources(${program} PRIVATE extract/ExtractUI.cpp dpv0config/ConfigurationFixture.cpp)
# Minutes of work: four processes run a quarter of the tests each.
set(processes 4)

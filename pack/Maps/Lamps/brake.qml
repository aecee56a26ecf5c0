import ".."

// The warning lamps, opened for one of them.
ClusterLamps { contentHolder: "lamp-brake" }

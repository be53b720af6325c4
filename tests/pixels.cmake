# Tests of this subsystem are added here.

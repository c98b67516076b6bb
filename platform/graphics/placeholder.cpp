// Filled by the bitmap classes.

-- Made by scripts/bench as the server's administrator before the billing-run
-- benchmark (the program's own user may not create tables): empty ordinary
-- tables of the same structure as the run's, for the raw copy it is set against.
CREATE TABLE bench_fac_prefacturacion LIKE fac_prefacturacion;
CREATE TABLE bench_ctb_docemitidos_cab LIKE ctb_docemitidos_cab;
CREATE TABLE bench_ctb_docemitidos_det LIKE ctb_docemitidos_det;
CREATE TABLE bench_fac_doc_traslado_x_deuda LIKE fac_doc_traslado_x_deuda;
CREATE TABLE bench_fac_doc_traslado_x_deuda_det LIKE fac_doc_traslado_x_deuda_det;

-- Made by scripts/bench as the server's administrator before the billing-run
-- benchmark (the program's own user may not create tables): for each of its
-- three rounds, empty ordinary tables of the same structure as the run's, for
-- the raw copy that round is set against.
CREATE TABLE bench_fac_prefacturacion_1 LIKE fac_prefacturacion;
CREATE TABLE bench_ctb_docemitidos_cab_1 LIKE ctb_docemitidos_cab;
CREATE TABLE bench_ctb_docemitidos_det_1 LIKE ctb_docemitidos_det;
CREATE TABLE bench_fac_doc_traslado_x_deuda_1 LIKE fac_doc_traslado_x_deuda;
CREATE TABLE bench_fac_doc_traslado_x_deuda_det_1 LIKE fac_doc_traslado_x_deuda_det;
CREATE TABLE bench_fac_prefacturacion_2 LIKE fac_prefacturacion;
CREATE TABLE bench_ctb_docemitidos_cab_2 LIKE ctb_docemitidos_cab;
CREATE TABLE bench_ctb_docemitidos_det_2 LIKE ctb_docemitidos_det;
CREATE TABLE bench_fac_doc_traslado_x_deuda_2 LIKE fac_doc_traslado_x_deuda;
CREATE TABLE bench_fac_doc_traslado_x_deuda_det_2 LIKE fac_doc_traslado_x_deuda_det;
CREATE TABLE bench_fac_prefacturacion_3 LIKE fac_prefacturacion;
CREATE TABLE bench_ctb_docemitidos_cab_3 LIKE ctb_docemitidos_cab;
CREATE TABLE bench_ctb_docemitidos_det_3 LIKE ctb_docemitidos_det;
CREATE TABLE bench_fac_doc_traslado_x_deuda_3 LIKE fac_doc_traslado_x_deuda;
CREATE TABLE bench_fac_doc_traslado_x_deuda_det_3 LIKE fac_doc_traslado_x_deuda_det;

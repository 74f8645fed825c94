-- What the billing run needs beyond the generated tables.

-- One pre-billing row per connection: a broken invariant (two schedules in
-- force for a branch, two BOD records in force) repeats a key and stops the
-- preview with nothing written.
-- The row's number (never shown: Select * leaves it out) stays, as the
-- integer by which emission's work tables follow each row.
ALTER TABLE fac_prefacturacion DROP PRIMARY KEY, ADD PRIMARY KEY (Id_Registro), ADD UNIQUE KEY ix_Nro_Fila (Nro_Fila);
-- The receipt a row became: empty until emission fills it. Empty rather than
-- NULL, so that emission writes each row in place (a NULL that takes a value
-- makes the row longer and splits its page).
ALTER TABLE fac_prefacturacion MODIFY Id_Documento char(10) NULL DEFAULT '', MODIFY Id_Serie char(10) NULL DEFAULT '',
  MODIFY Serie char(4) NULL DEFAULT '', MODIFY Correlativo char(8) NULL DEFAULT '';

-- The row that pre-billing, emission and deletion lock first (SELECT ... FOR
-- UPDATE inside their transaction), so that one billing job runs at a time;
-- the lock ends with the transaction and holds on its own server only (on a
-- cluster, jobs are serialised when every workstation writes through one node).
CREATE TABLE fac_control_proceso (
  Id_Proceso char(3) NOT NULL,
  Descripcion varchar(60) NULL,
  PRIMARY KEY (Id_Proceso)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
INSERT INTO fac_control_proceso (Id_Proceso, Descripcion) VALUES ('FAC', 'PROCESOS DE FACTURACION');

-- The open amount that emission moved from each line of an old document
-- onto a new receipt (fac_doc_traslado_x_deuda keeps the document's total),
-- so that deleting the run puts every line back as it was.
CREATE TABLE fac_doc_traslado_x_deuda_det (
  Id_Documento char(10) NOT NULL,      -- the new receipt that carries the debt
  Id_DocDeuda char(10) NOT NULL,       -- the old document
  Id_RegDet char(10) NOT NULL,         -- its line
  Monto decimal(18,6) NOT NULL,
  PRIMARY KEY (Id_Documento, Id_RegDet)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- The reads of pre-billing per connection and run.
ALTER TABLE gen_suministros ADD INDEX ix_Estado (Estado);
ALTER TABLE gen_suministro_dbo_vma_hist ADD INDEX ix_Suministro (Id_Suministro, Estado);
ALTER TABLE fac_fraccionamiento_cab ADD INDEX ix_Suministro (Id_Suministro, Estado);
ALTER TABLE fac_fraccionamiento_det ADD INDEX ix_Fraccionamiento (Id_Fraccionamiento, Id_ProgCiclo);
ALTER TABLE ope_orden_reconexion ADD INDEX ix_Suministro (Id_Suministro, Id_PrgCiclo);
ALTER TABLE fac_doc_traslado_x_deuda ADD INDEX ix_Ciclo_Periodo (Id_Ciclo, Id_Periodo), ADD INDEX ix_Documento (Id_Documento);
ALTER TABLE fac_tarifarios_detalle_bloque ADD INDEX ix_Detalle (Id_Detalle, Rango_Inicio);
-- Deleting a run finds the debt its receipts carry by the new receipt.
ALTER TABLE fac_doc_traslado_x_deuda ADD INDEX ix_Registro (Id_Registro);

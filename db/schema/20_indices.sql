-- Indexes beyond the keys of the table description, for the reads of billing:
-- a connection's previous debt (its documents by due date), the receipts of
-- a run (cycle and period), the receipts of a period (those of other cycles,
-- which a run may not bill again) and the lines of a document. A connection
-- has at most one reading a period.
ALTER TABLE ctb_docemitidos_cab
  ADD INDEX ix_Suministro_FecVenc (Id_Suministro, FecVenc),
  ADD INDEX ix_Ciclo_PerFact (Id_Ciclo, Id_PerFact),
  ADD INDEX ix_PerFact_Suministro (Id_PerFact, Id_Suministro);
ALTER TABLE ctb_docemitidos_det ADD INDEX ix_Id_Documento (Id_Documento);
ALTER TABLE ope_medidas ADD UNIQUE INDEX ix_Suministro_Periodo (Id_Suministro, Id_Periodo);
-- One billing run per cycle and period: two workstations programming a cycle
-- at once cannot double a run.
ALTER TABLE fac_ciclos_programacion ADD UNIQUE INDEX ix_Ciclo_Periodo (Id_Ciclo, Id_Periodo);
-- A user is granted a branch once; the grant is a plain insert that the key
-- turns into nothing when the row exists (an INSERT ... SELECT over the same
-- table locks it whole and, with other writers at work, fails to take its
-- auto-increment value).
ALTER TABLE seg_suc_user ADD UNIQUE INDEX ix_Sucursal_User (Id_Sucursal, Id_User);
-- The properties on a street, in a zone and of an owner: a change to one of
-- these rewrites the search rows of its properties (gen_predios_busqueda).
ALTER TABLE gen_predios
  ADD INDEX ix_Id_Calle (Id_Calle),
  ADD INDEX ix_Id_Zona (Id_Zona),
  ADD INDEX ix_Id_Propietario (Id_Propietario);
